#pragma once

#include "skills/ScriptableSkill.h"

/// A skill that calls a fighter onto a tile. Beyond the caster's limit, the oldest summon makes way for the new one.
class SummoningSkill : public ScriptableSkill {
public:
    int MaxSummons = 1;
    /// The ids of entity templates, of which each summon is a random one.
    std::vector<std::string> SummonEntities;

    explicit SummoningSkill(const ContentNode& node);

    bool CanLandOn(const Hex& hex) const override;
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
    TileTarget GetAITileTarget(const AITargetData&) const override { return TileTarget::EmptySafe; }

protected:
    SummoningSkill(const ContentNode& node, std::vector<std::string> pool);

    void OnServerLaunch(const SkillLaunch& launch) const override;
    virtual std::string GetSummonName() const;

    /// Does nothing on a tile that is taken or impassable.
    void Summon(Hex& hex, IEntity& caster) const;
};
