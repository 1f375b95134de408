#pragma once

#include "engine/scene/Component.h"
#include "skills/launch/SkillCooldowns.h"

class IEntity;

/// Casts a pet's skill in its owner's name: free, never critical, and unannounced.
class PetSkillLauncher : public Component {
public:
    /// Aims at the owner or, for a tile skill, at the owner's tile.
    void LaunchSkill(const ScriptableSkill& skill, IEntity& owner);
    /// Pets ignore the pre-cooldown.
    bool IsInCooldown(const ScriptableSkill& skill) const { return m_Cooldowns.IsInCooldown(skill, false); }

private:
    SkillCooldowns m_Cooldowns;
};
