/*
 * Keeps the latest round of use for each skill id and passes it, with the current round, to the
 * skill, which itself decides whether it is cooling down.
 */
#include "skills/launch/SkillCooldowns.h"

#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"

void SkillCooldowns::AddUse(const ScriptableSkill& skill) {
    m_RoundBySkill[skill.ID] = Find<MatchState>()->Round();
}

int SkillCooldowns::GetLastLaunchRound(int skillId) const {
    const auto found = m_RoundBySkill.find(skillId);
    // Round -1 marks a skill without an entry; operator[] would have added one with round 0.
    return found == m_RoundBySkill.end() ? -1 : found->second;
}

bool SkillCooldowns::IsInCooldown(const ScriptableSkill& skill, bool usePrecooldown) const {
    return skill.IsInCooldown(Find<MatchState>()->Round(), GetLastLaunchRound(skill.ID), usePrecooldown);
}
