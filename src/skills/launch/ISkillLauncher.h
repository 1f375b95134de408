#pragma once

#include "engine/core/Event.h"
#include "skills/SkillLaunch.h"

/// How a fighter casts. It checks neither AP, reach nor cooldown: that is up to whoever asks for the cast.
class ISkillLauncher {
public:
    /// Raised before and after the effect of each cast.
    Event<const SkillLaunchData&> OnLaunched;

    virtual ~ISkillLauncher() = default;

    /// A paid cast at an entity or a tile.
    virtual void LaunchSkill(const ScriptableSkill& skill, SceneObject& target) = 0;
    /// A cast that costs nothing and leaves no cooldown.
    virtual void FreeUseSkill(const ScriptableSkill& skill, SceneObject& target) = 0;

    /// Null before the first paid cast.
    virtual const ScriptableSkill* GetLastLaunchedSkill() const = 0;
    /// -1 for a skill that has never been cast.
    virtual int GetLastLaunchRound(int skillId) const = 0;
    virtual bool IsInCooldown(const ScriptableSkill& skill) const = 0;

    /// A count that skills which grow with use keep for themselves.
    virtual void AddUsage(const ScriptableSkill& skill) = 0;
    virtual int GetUsages(const ScriptableSkill& skill) const = 0;
};
