#pragma once

#include "engine/scene/Component.h"
#include "skills/launch/ISkillLauncher.h"
#include "skills/launch/SkillCooldowns.h"

/// What the local and the networked launcher share: the records of use, and the deciding and staging of a cast.
class SkillLauncherBase : public Component, public ISkillLauncher {
public:
    const ScriptableSkill* GetLastLaunchedSkill() const override { return m_LastLaunchedSkill; }
    int GetLastLaunchRound(int skillId) const override { return m_Cooldowns.GetLastLaunchRound(skillId); }
    bool IsInCooldown(const ScriptableSkill& skill) const override { return m_Cooldowns.IsInCooldown(skill, true); }
    void AddUsage(const ScriptableSkill& skill) override;
    int GetUsages(const ScriptableSkill& skill) const override;

protected:
    /// Spends the AP and starts the cooldown.
    void Pay(const ScriptableSkill& skill);
    /// Finds the affected targets and rolls the critical hit, once for the whole cast.
    SkillLaunchData Decide(const ScriptableSkill& skill, SceneObject& target);
    void Announce(SkillLaunchData cast, bool isBefore);

    void TurnTowards(const SceneObject& target);
    /// Every cast, a blow or a spell, plays the one motion.
    void PlayAttack();

private:
    SkillCooldowns m_Cooldowns;
    const ScriptableSkill* m_LastLaunchedSkill = nullptr;
    std::map<int, int> m_UsagesBySkill;
};
