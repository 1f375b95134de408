#pragma once

#include "skills/launch/SkillLauncherBase.h"

struct DuelEvent;

/// A fighter's launcher in an online duel: the owner decides a cast, both clients show it when it arrives, and the
/// owner then sends its effects. A cast at an entity carries its round, and is not played in another.
class N_SkillLauncher : public SkillLauncherBase {
public:
    void LaunchSkill(const ScriptableSkill& skill, SceneObject& target) override;
    /// There are no free casts online.
    void FreeUseSkill(const ScriptableSkill&, SceneObject&) override {}

private:
    void OnCreate() override;
    void Play(int skillId, const std::string& targetId, const std::vector<std::string>& targetIds, bool isCritical);
};
