/*
 * Turns wave changes into skill drafts. A new wave starts a routine that opens an intermission,
 * waits out the lead-in, rolls the cards and passes them to the panel; the panel's events then
 * change the hero's skill list. The intermission ends when the panel reports that it has finished,
 * or in the routine itself when the wave brings no pick.
 */
#include "modes/draft/MatchDraftHandler.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Random.h"
#include "entities/player/PlayerEntity.h"
#include "hero/skills/Skills.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "match/draft/DraftModeMatchManager.h"
#include "modes/choice/ChoiceUI.h"
#include "modes/draft/MatchDraftUI.h"
#include "skills/ScriptableSkill.h"

namespace {

constexpr int kOfferSize = 3;

} // namespace

std::vector<SkillDraftEntry> MatchDraftHandler::DraftSkills(int count, const SkillList& currentSkills) {
    const bool isFull = std::ssize(currentSkills) >= GameConfigurations::MaxSkills;
    // The ban list starts with the held skills and grows with each card dealt. For two picks, the
    // second is rolled with the first pick's three cards banned as well.
    SkillList banned = currentSkills;
    std::vector<SkillDraftEntry> entries(count);
    for (SkillDraftEntry& entry : entries) {
        for (const ScriptableSkill* skill : Skills::GetRandomSkills(kOfferSize, banned)) {
            banned.push_back(skill);
            // With a full bar each card draws its own skill to give up, so two cards may name the
            // same one.
            entry.push_back({skill, isFull ? Dice().Pick(currentSkills) : nullptr});
        }
    }
    std::erase_if(entries, [](const SkillDraftEntry& entry) { return entry.empty(); });
    return entries;
}

void MatchDraftHandler::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_DraftUI = Find<MatchDraftUI>();
    m_MatchState->OnRoundChanged.Subscribe(this, &MatchDraftHandler::OnRoundChanged);
    // Keeps a routine still in its lead-in from opening the panel after the match is over.
    m_MatchState->OnMatchEnded.Subscribe(this, [this] { StopAllRoutines(); });
    m_DraftUI->OnDrafted.Subscribe(this, &MatchDraftHandler::OnDrafted);
    m_DraftUI->OnReplaced.Subscribe(this, &MatchDraftHandler::OnReplaced);
    m_DraftUI->OnDraftFinished.Subscribe(this, [this] { m_MatchState->EndIntermission(); });
}

void MatchDraftHandler::OnRoundChanged(int round) {
    const int wave = Find<DraftModeMatchManager>()->CurrentWave();
    // Stores the new wave and compares the one before it, so a round change within the same wave
    // starts no second draft.
    if (std::exchange(m_PreviousDraftWave, wave) == wave)
        return;
    // An odd wave brings no draft, but the same pause before the player can act.
    Start(DraftRoutine(round == MatchState::FIRST_ROUND ? FirstDraftSkillsCount : wave % 2 == 0 ? 1 : 0));
}

Routine MatchDraftHandler::DraftRoutine(int picks) {
    m_MatchState->BeginIntermission();
    co_await Seconds(ChoiceUI::kLeadInSeconds);
    if (picks == 0) {
        m_MatchState->EndIntermission();
        co_return;
    }
    // A reference to the hero's own list, read only after the lead-in, so the offer fits the
    // skills held at that moment.
    const SkillList& skills = Find<PlayerEntityDraft>()->Skills;
    std::vector<SkillDraftEntry> entries = DraftSkills(picks, skills);
    // A full bar plays a single swap. Even without a card the panel is called, since its finish
    // event is what ends the intermission.
    if (std::ssize(skills) >= GameConfigurations::MaxSkills)
        m_DraftUI->Replace(entries.empty() ? SkillDraftEntry{} : entries.front());
    else
        m_DraftUI->Draft(std::move(entries));
}

void MatchDraftHandler::OnDrafted(const ScriptableSkill* skill) {
    Find<PlayerEntityDraft>()->Skills.push_back(skill);
    Find<PlayerSkillsUI>()->RefreshSkillItems();
}

void MatchDraftHandler::OnReplaced(const SkillDraftChoice& choice) {
    SkillList& skills = Find<PlayerEntityDraft>()->Skills;
    // If the old skill is no longer held, nothing is removed and the new one is simply added. The
    // new skill goes to the end of the list, not into the old one's place.
    if (const auto old = std::ranges::find(skills, choice.OldSkill); old != skills.end()) {
        skills.erase(old);
        Find<PlayerSkillsUI>()->RefreshSkillItems();
    }
    OnDrafted(choice.NewSkill);
}
