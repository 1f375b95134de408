#pragma once

#include "engine/scene/SceneObject.h"

class Hex;
class IEntity;
class ScriptableSkill;

/// One target's share of a cast.
struct SkillLaunch {
    Ref<SceneObject> Caster;
    /// An entity or, for a tile skill, a tile.
    Ref<SceneObject> Target;
    bool IsCritical = false;

    /// Each is null when its object is gone or is no fighter.
    Ref<IEntity> CasterEntity() const;
    Ref<IEntity> TargetEntity() const;
    Hex* TargetHex() const;
};

/// The hex of a target that is an entity or a tile; null for anything else.
Hex* HexOf(const SceneObject& target);

/// A whole cast, as a launcher announces it: once before its effect and once after.
struct SkillLaunchData {
    bool IsBefore = false;
    bool IsCritical = false;
    Ref<SceneObject> Caster;
    Ref<SceneObject> Target;
    const ScriptableSkill* Skill = nullptr;
    /// Entity ids in decimal, or hex ids for a tile skill.
    std::vector<std::string> TargetIds;
};
