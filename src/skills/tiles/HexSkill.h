#pragma once

#include "skills/ScriptableSkill.h"
#include "skills/tiles/TileKind.h"

/// A skill that turns the affected tiles into one kind.
class HexSkill : public ScriptableSkill {
public:
    /// A tile kind, or -1 for any passable one.
    int HexDataID = 0;

    explicit HexSkill(const ContentNode& node);

    TileTarget AITileTarget() const { return m_AITileTarget; }
    bool LaysImpassableTiles() const { return m_Kind.IsImpassable(); }

    bool CanLandOn(const Hex& hex) const override;
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
    bool CanAICastSkill(const AITargetData& targetData) const override;
    TileTarget GetAITileTarget(const AITargetData& targetData) const override;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override;
    int GetDetailIntentIndex() const override { return 1; }

    TileKind m_Kind;

private:
    TileTarget m_AITileTarget;
};
