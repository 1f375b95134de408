#pragma once

#include <string>
#include <vector>

class Hex;
class IEntity;
class MatchSkillHelper;
class ScriptableSkill;

/// What to tap next, and why. With neither a skill nor a tile, it is the end-turn button.
struct AssistHint {
    std::string Text;
    const ScriptableSkill* SkillButton = nullptr;
    const Hex* Tile = nullptr;
};

/// Works out a useful next action for a player's fighter on its turn.
class SkillAdvisor {
public:
    explicit SkillAdvisor(IEntity& entity);

    /// While no skill is selected.
    AssistHint Advise() const;
    /// While `skill` is aimed.
    AssistHint AdviseTarget(const ScriptableSkill& skill) const;
    /// While `skill`, aimed or inspected, reaches nothing.
    AssistHint AdviseCancel(const ScriptableSkill& skill) const;

private:
    bool IsReady(const ScriptableSkill& skill) const;
    bool IsUrgent(const ScriptableSkill& skill) const;
    /// Each is null when there is none.
    const ScriptableSkill* GetCastableSkill() const;
    const ScriptableSkill* GetBreakOutSkill() const;
    const Hex* GetStepTowards(const Hex& enemy) const;
    const Hex* GetLastAffordableStep(const Hex& destination) const;

    IEntity& m_Entity;
    const MatchSkillHelper& m_Helper;
    /// The skills that attack or heal.
    std::vector<const ScriptableSkill*> m_Candidates;
};
