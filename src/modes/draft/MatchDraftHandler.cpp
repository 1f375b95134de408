#include "modes/draft/MatchDraftHandler.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entities/player/PlayerEntity.h"
#include "foundation/cards/GenericSkillCardUI.h"
#include "hero/skills/Skills.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "match/draft/DraftModeMatchManager.h"
#include "modes/choice/ChoiceUI.h"
#include "skills/ScriptableSkill.h"

namespace {

constexpr int kOfferSize = 3;

std::vector<ui::Props> DescribeCards(const SkillDraftEntry& entry) {
    std::vector<ui::Props> cards;
    for (const auto& [newSkill, oldSkill] : entry) {
        cards.push_back({{"card", SkillCardProps(*newSkill)},
                         {"caption", oldSkill ? "Replace " + oldSkill->Name : ""},
                         {"replaced", oldSkill ? SkillCardProps(*oldSkill) : ui::Props{}}});
    }
    return cards;
}

void Learn(PlayerEntityDraft& hero, const SkillDraftChoice& choice) {
    std::erase(hero.Skills, choice.OldSkill);
    hero.Skills.push_back(choice.NewSkill);
    Find<PlayerSkillsUI>()->RefreshSkillItems();
}

} // namespace

std::vector<SkillDraftEntry> MatchDraftHandler::DraftSkills(int count, const SkillList& currentSkills) {
    const bool isFull = std::ssize(currentSkills) >= GameConfigurations::MaxSkills;
    SkillList banned = currentSkills;
    std::vector<SkillDraftEntry> entries(count);
    for (SkillDraftEntry& entry : entries) {
        for (const ScriptableSkill* skill : Skills::GetRandomSkills(kOfferSize, banned)) {
            banned.push_back(skill);
            entry.push_back({skill, isFull ? Dice().Pick(currentSkills) : nullptr});
        }
    }
    std::erase_if(entries, [](const SkillDraftEntry& entry) { return entry.empty(); });
    return entries;
}

void MatchDraftHandler::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_MatchState->OnRoundChanged.Subscribe(this, &MatchDraftHandler::OnRoundChanged);
    m_MatchState->OnMatchEnded.Subscribe(this, [this] {
        StopAllRoutines();
        Find<ChoiceUI>()->Hide();
    });
}

void MatchDraftHandler::OnRoundChanged(int round) {
    const int wave = Find<DraftModeMatchManager>()->CurrentWave();
    if (std::exchange(m_PreviousDraftWave, wave) == wave)
        return;
    // An odd wave brings no draft, but the same pause before the player can act.
    Start(DraftRoutine(round == MatchState::FIRST_ROUND ? FirstDraftSkillsCount : wave % 2 == 0 ? 1 : 0));
}

Routine MatchDraftHandler::DraftRoutine(int picks) {
    const Ref<PlayerEntityDraft> hero = Find<PlayerEntityDraft>();
    const Ref<ChoiceUI> panel = Find<ChoiceUI>();
    m_MatchState->BeginIntermission();
    co_await Seconds(ChoiceUI::kLeadInSeconds);
    if (picks == 0) {
        m_MatchState->EndIntermission();
        co_return;
    }

    const std::vector<SkillDraftEntry> entries = DraftSkills(picks, hero->Skills);
    for (size_t made = 0; made < entries.size(); ++made) {
        m_Offer = entries[made];
        const std::string title =
            m_Offer.front().OldSkill ? "" : fmt::format("Draft new skill ({}/{})", made, entries.size());
        Log::Info("[MatchDraftUI] RefreshSkillCards: {}", m_Offer.size());
        co_await panel->Ask(title, DescribeCards(m_Offer));
        Learn(*hero, m_Offer[panel->GetPick()]);
    }
    co_await panel->Close();
    m_MatchState->EndIntermission();
}
