#pragma once

#include "modes/choice/ChoiceUI.h"
#include "modes/draft/SkillDraft.h"

/// The draft panel: deals the cards of each pick in turn, and tells which was taken.
class MatchDraftUI : public ChoiceUI {
public:
    MatchDraftUI() : ChoiceUI("modes/draft/MatchDraftUI.qml") {}

    /// A card that adds its skill was taken.
    Event<const ScriptableSkill*> OnDrafted;
    /// A card that swaps a skill of the hero's for its own was taken.
    Event<const SkillDraftChoice&> OnReplaced;
    /// The last pick has been made and the panel has closed; raised at once when there was none to make.
    Event<> OnDraftFinished;

    void Draft(std::vector<SkillDraftEntry> entries);
    void Replace(SkillDraftEntry entry);
    /// The cards that were dealt last.
    const SkillDraftEntry& GetOffer() const { return m_Offer; }

private:
    void OnCreate() override;
    Routine Play(std::vector<SkillDraftEntry> entries, bool isSwap);

    SkillDraftEntry m_Offer;
};
