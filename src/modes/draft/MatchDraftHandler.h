#pragma once

#include "engine/scene/Component.h"
#include "modes/draft/SkillDraft.h"

class MatchDraftUI;
class MatchState;
class PlayerEntityDraft;

/// Builds the draft hero's skills: two picks at the start and one in every even wave, a swap once the bar is full.
class MatchDraftHandler : public Component {
public:
    using SkillList = std::vector<const ScriptableSkill*>;

    static constexpr int FirstDraftSkillsCount = 2;

    /// No skill is offered twice, or to a hero who holds it. A pick for which none is left is dropped.
    static std::vector<SkillDraftEntry> DraftSkills(int count, const SkillList& currentSkills);

private:
    void OnCreate() override;
    void OnRoundChanged(int round);
    Routine DraftRoutine(int picks);
    void OnDrafted(const ScriptableSkill* skill);
    void OnReplaced(const SkillDraftChoice& choice);

    Ref<MatchState> m_MatchState;
    Ref<MatchDraftUI> m_DraftUI;
    int m_PreviousDraftWave = 0;
};
