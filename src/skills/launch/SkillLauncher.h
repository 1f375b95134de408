#pragma once

#include "skills/launch/SkillLauncherBase.h"

/// A fighter's launcher in a single-player match: a cast plays out inside the call.
class SkillLauncher : public SkillLauncherBase {
public:
    void LaunchSkill(const ScriptableSkill& skill, SceneObject& target) override;
    void FreeUseSkill(const ScriptableSkill& skill, SceneObject& target) override;

private:
    void Cast(const ScriptableSkill& skill, SceneObject& target);
};
