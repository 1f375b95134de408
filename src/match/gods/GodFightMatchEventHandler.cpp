/*
 * Interrupts every second round with a choice of events and triggers the one picked.
 * `OnRoundChanged` starts `SelectionRoutine`, which holds the match in an intermission from before
 * the cards appear until the chosen event has been triggered.
 */
#include "match/gods/GodFightMatchEventHandler.h"

#include "engine/core/Random.h"
#include "entities/statuses/Status.h"
#include "entities/statuses/Statuses.h"
#include "match/referee/MatchState.h"
#include "modes/choice/ChoiceUI.h"
#include "modes/gods/GodFights.h"

namespace {

constexpr int kOfferSize = 3;
constexpr float kPickSeconds = 0.8f;

ui::Props DescribeCard(const GodFightMatchEvent* event) {
    return BoonCard{.Name = event->Name,
                    .Kind = event->IsTargetGod ? "On the god" : "On you",
                    .Sprite = Statuses::Instance().GetStatus(event->GetStatus()).Icon,
                    .Ramp = event->IsTargetGod ? "wine" : "blue",
                    .Text = event->GetDescription()}
        .ToRow();
}

} // namespace

// Returns pointers into the launched fight's own list, so they hold only as long as that list
// does.
std::vector<const GodFightMatchEvent*> GodFightMatchEventHandler::GetRandomEvents(int count) {
    std::vector<const GodFightMatchEvent*> events;
    for (const GodFightMatchEvent& event : Find<GodFights>()->GetLaunchedFight().Events)
        events.push_back(&event);
    Dice().Shuffle(events);
    // Shuffling before the cut makes the events distinct: five events and a count of 3 give 3, two
    // events give 2.
    events.resize(std::min<size_t>(events.size(), count));
    return events;
}

void GodFightMatchEventHandler::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_MatchState->OnRoundChanged.Subscribe(this, &GodFightMatchEventHandler::OnRoundChanged);
    // A choice may still be open when the match ends. Its routine is stopped, so no event is
    // triggered afterwards, and its cards are taken down.
    m_MatchState->OnMatchEnded.Subscribe(this, [this] {
        StopAllRoutines();
        Find<ChoiceUI>()->Hide();
    });
}

void GodFightMatchEventHandler::OnRoundChanged(int round) {
    if (round % 2 == 0)
        Start(SelectionRoutine());
}

Routine GodFightMatchEventHandler::SelectionRoutine() {
    m_MatchState->BeginIntermission();
    co_await Seconds(ChoiceUI::kLeadInSeconds);
    // A fight without events skips the cards but still reaches the end of the intermission.
    if (const auto events = GetRandomEvents(kOfferSize); !events.empty()) {
        std::vector<ui::Props> cards;
        std::ranges::transform(events, std::back_inserter(cards), DescribeCard);
        const Ref<ChoiceUI> choice = Find<ChoiceUI>();
        co_await choice->Ask("Choose your fate", cards, kPickSeconds);
        co_await choice->Close();
        // The cards were made in the order of `events`, so the pick's index fits both lists.
        // Neither may be sorted or filtered alone.
        events[choice->GetPick()]->Trigger(*m_MatchState);
    }
    m_MatchState->EndIntermission();
}
