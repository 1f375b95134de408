#pragma once

#include "skills/ScriptableSkill.h"

/// A skill that turns the affected tiles into one kind.
class HexSkill : public ScriptableSkill {
public:
    static constexpr int kRandomKind = -1;

    /// A tile kind, or `kRandomKind` for any passable one.
    int HexDataID = 0;

    explicit HexSkill(const ContentNode& node);

    bool LaysImpassableTiles() const;
    TileTarget AITileTarget() const { return m_AITileTarget; }

    bool CanLandOn(const Hex& hex) const override;
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
    bool CanAICastSkill(const AITargetData& targetData) const override;
    TileTarget GetAITileTarget(const AITargetData& targetData) const override;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override;
    int GetDetailIntentIndex() const override { return 1; }

private:
    TileTarget m_AITileTarget = TileTarget::Ignore;
};
