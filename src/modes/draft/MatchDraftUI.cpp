/*
 * Plays a draft as a routine that shows one entry's cards, waits for the pick, raises the matching
 * event and moves on. After the last entry it closes the panel and only then reports the finish.
 * Adding and swapping share this path and differ in the heading and in whether a card names an old
 * skill.
 */
#include "modes/draft/MatchDraftUI.h"

#include "engine/core/Log.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"

namespace {

// Keeps the order of the entry, because the picked index is later used on the entry itself.
std::vector<ui::Props> DescribeCards(const SkillDraftEntry& entry) {
    std::vector<ui::Props> cards;
    for (const auto& [newSkill, oldSkill] : entry) {
        cards.push_back({{"card", SkillCardProps(*newSkill)},
                         {"caption", oldSkill ? "Replace " + oldSkill->Name : ""},
                         {"replaced", oldSkill ? SkillCardProps(*oldSkill) : ui::Props{}}});
    }
    return cards;
}

} // namespace

void MatchDraftUI::OnCreate() {
    ChoiceUI::OnCreate();
    Find<MatchState>()->OnMatchEnded.Subscribe(this, [this] {
        // A routine stopped in the middle of a pick does not reach OnDraftFinished.
        StopAllRoutines();
        Hide();
    });
}

void MatchDraftUI::Draft(std::vector<SkillDraftEntry> entries) {
    Start(Play(std::move(entries), false));
}

void MatchDraftUI::Replace(SkillDraftEntry entry) {
    std::vector<SkillDraftEntry> entries;
    // An empty entry is left out, so Play skips its loop and goes straight to closing and
    // reporting.
    if (!entry.empty())
        entries.push_back(std::move(entry));
    Start(Play(std::move(entries), true));
}

Routine MatchDraftUI::Play(std::vector<SkillDraftEntry> entries, bool isSwap) {
    for (size_t made = 0; made < entries.size(); ++made) {
        m_Offer = entries[made];
        Log::Info("[MatchDraftUI] RefreshSkillCards: {}", m_Offer.size());
        co_await Ask(isSwap ? "" : fmt::format("Draft new skill ({}/{})", made, entries.size()),
                     DescribeCards(m_Offer));
        const SkillDraftChoice choice = m_Offer[GetPick()];
        // The card itself decides which event is raised, not isSwap.
        if (choice.OldSkill)
            OnReplaced.Raise(choice);
        else
            OnDrafted.Raise(choice.NewSkill);
    }
    co_await Close();
    OnDraftFinished.Raise();
}
