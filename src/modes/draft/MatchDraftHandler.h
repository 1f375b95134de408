#pragma once

#include "engine/scene/Component.h"

class MatchState;
class PlayerEntityDraft;
class ScriptableSkill;

/// One card of a draft.
struct SkillDraftChoice {
    const ScriptableSkill* NewSkill = nullptr;
    /// The hero's skill that it would replace; null while the hero has room.
    const ScriptableSkill* OldSkill = nullptr;
};

/// The cards of one pick.
using SkillDraftEntry = std::vector<SkillDraftChoice>;

/// Builds the draft hero's skills: two picks at the start and one in every even wave, a swap once the bar is full.
class MatchDraftHandler : public Component {
public:
    using SkillList = std::vector<const ScriptableSkill*>;

    static constexpr int FirstDraftSkillsCount = 2;

    /// No skill is offered twice, or to a hero who holds it. A pick for which none is left is dropped.
    static std::vector<SkillDraftEntry> DraftSkills(int count, const SkillList& currentSkills);

    /// The cards that were dealt last.
    const SkillDraftEntry& GetOffer() const { return m_Offer; }

private:
    void OnCreate() override;
    void OnRoundChanged(int round);
    Routine DraftRoutine(int picks);

    Ref<MatchState> m_MatchState;
    SkillDraftEntry m_Offer;
    int m_PreviousDraftWave = 0;
};
