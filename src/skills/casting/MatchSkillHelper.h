#pragma once

#include "engine/scene/Component.h"
#include "skills/SkillEnums.h"

#include <span>

class Hex;
class IEntity;
class ScriptableSkill;

/// Answers whether a skill can be cast from one tile at another: kind of target, range, sight, and room to land.
class MatchSkillHelper : public Component {
public:
    /// `None` when there is nothing on the hex that the skill can be cast on.
    TargetType GetCastableTargetTypeOnHex(const ScriptableSkill& skill, const Hex& hex, const IEntity& caster) const;
    /// Range, sight and room, whatever stands on the target hex.
    bool CouldLaunchTo(const ScriptableSkill& skill, const Hex& sourceHex, const Hex& targetHex,
                       const IEntity& caster) const;
    /// Every test, from where the caster stands.
    bool CanLaunchTo(const ScriptableSkill& skill, const SceneObject& target, const IEntity& caster) const;
    /// Whether there is any target at all.
    bool CanLaunch(const ScriptableSkill& skill, const IEntity& caster, bool allowOres) const;

    /// The hex of the nearest entity that could be targeted from `sourceHex`, or null.
    Hex* CouldLaunch(const ScriptableSkill& skill, const Hex& sourceHex, const IEntity& caster) const;
    /// The same from where the caster stands; null for a tile skill.
    Hex* GetTargetHexToLaunch(const ScriptableSkill& skill, const IEntity& caster) const;
    int GetAffectedTargets(const ScriptableSkill& skill, SceneObject& mainTarget, IEntity& caster) const;
    bool AreAllNeighboursImpassable(const Hex& sourceHex) const;

    /// The hex of an entity or of a tile, or null.
    static Hex* GetTargetHex(const SceneObject& target);
    static bool IsHexInAoERange(int aoeRange, const Hex& targetHex, const Hex& casterHex);
    /// The first skill that lays passable ground, or null.
    static const ScriptableSkill* GetPassableHexSkill(std::span<const ScriptableSkill* const> skills);
};
