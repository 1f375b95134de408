#pragma once

#include "skills/ScriptableSkill.h"

/// A skill that calls a fighter onto a tile. Beyond the caster's limit, the oldest summon makes way for the new one.
class SummoningSkill : public ScriptableSkill {
public:
    int MaxSummons = 1;
    /// The ids of entity templates, of which each summon is a random one.
    std::vector<std::string> SummonEntities;

    explicit SummoningSkill(const ContentNode& node);

    void CheckReferences(const ContentNode& node) const override;
    bool CanLandOn(const Hex& hex) const override;
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
    TileTarget GetAITileTarget(const AITargetData&) const override { return TileTarget::EmptySafe; }

protected:
    SummoningSkill(const ContentNode& node, const std::vector<ContentNode>& pool);

    void OnServerLaunch(const SkillLaunch& launch) const override;
    /// Summons on another tile than the one that was aimed at.
    void SummonElsewhere(Hex& hex, const SkillLaunch& launch) const;

private:
    int GetLimit(const IEntity& caster) const;
    /// Does nothing on a tile that is taken.
    void Summon(Hex& hex, const IEntity& caster) const;

    std::string m_DescEntityName;
};
