#pragma once

#include <map>

class ScriptableSkill;

/// The round in which each skill was last cast.
class SkillCooldowns {
public:
    /// Records a cast in the current round.
    void AddUse(const ScriptableSkill& skill);
    /// -1 for a skill that has never been cast.
    int GetLastLaunchRound(int skillId) const;
    bool IsInCooldown(const ScriptableSkill& skill, bool usePrecooldown) const;

private:
    std::map<int, int> m_RoundBySkill;
};
