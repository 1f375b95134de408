#pragma once

#include "skills/launch/SkillLauncherBase.h"

class Hex;
struct DuelEvent;

/// A fighter's launcher in an online duel: the owner decides a cast, both clients show it when it arrives, and the
/// owner then sends its effects. A cast at an entity carries its round, and is not played in another.
class N_SkillLauncher : public SkillLauncherBase {
public:
    void LaunchSkill(const ScriptableSkill& skill, SceneObject& target) override;
    /// There are no free casts online.
    void FreeUseSkill(const ScriptableSkill&, SceneObject&) override {}

    /// Where a cast at `target` lands: the tile itself for a tile skill, else the tile of the fighter aimed at.
    static Hex* GetSourceHex(const ScriptableSkill& skill, const SceneObject& target);
    /// Within this fighter's range of the skill, and in sight unless the skill needs none.
    bool CanLaunchSkill(const ScriptableSkill& skill, const Hex& source, const Hex& target) const;

private:
    void OnCreate() override;
    void Play(int skillId, const std::string& targetId, const std::vector<std::string>& targetIds, bool isCritical);
};
