/*
 * Runs the exchange of the seasonal currency for the event's rewards. The entry appears only if
 * SeasonalEvents already knows an active event when this component is created. Opening fills the
 * panel from that event. A claim is checked on the device, then recorded through SeasonalEvents,
 * and OnFinished pays out once the answer arrives.
 */
#include "liveops/seasons/SeasonalEventUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "items/inventory/Inventory.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/presentation/ObtainItemUI.h"

#include <utility>

std::string SeasonalEventUI::GetTimeBeforeEnd(UtcTime endDate) {
    // Rounds down to whole days: 3 days 20 hours reads "3 days". An end in the past gives a
    // negative count, which takes the first branch.
    const auto days = std::chrono::floor<std::chrono::days>(endDate - Time::UtcNow()).count();
    return days < 2 ? "Ends today!" : fmt::format("{} days", days);
}

void SeasonalEventUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, &SeasonalEventUI::OpenClick);
    m_Claim.OnClicked.Subscribe(this, &SeasonalEventUI::ClaimClick);
    if (const SeasonalEvent* event = Find<SeasonalEvents>()->GetActiveEvent()) {
        m_Entry.Set("sprite", event->CurrencyIcon);
        m_Entry.Show();
    }
}

void SeasonalEventUI::OpenClick() {
    // Dereferenced unchecked: the click comes from the entry, which is shown for an active event
    // and hidden once that event is finished.
    const SeasonalEvent& event = *Find<SeasonalEvents>()->GetActiveEvent();
    m_View.Set({{"title", event.EventName},
                {"description", event.EventDescription},
                {"timeLeft", GetTimeBeforeEnd(Find<SeasonalEvents>()->EndDate)},
                {"currency", event.CurrencyIcon},
                {"mascot", event.Mascot},
                {"backdrop", event.Backdrop}});
    m_Progress.SetValue(event.Value(), event.Goal);
    m_Progress.SetText(fmt::format("{}/{}", event.Value(), event.Goal));

    if (!std::exchange(m_LootLaidOut, true)) {
        std::vector<PossibleLoot> rewards;
        for (const Obtainable& reward : event.LootTable)
            rewards.push_back({reward, {}});
        m_Loot.SetItems(std::move(rewards));
    }
    GameAudio::PlaySound("panel-open");
    ShowDialog();
}

void SeasonalEventUI::ClaimClick() {
    const SeasonalEvent* event = Find<SeasonalEvents>()->GetActiveEvent();
    if (!event)
        return;
    if (event->Value() < event->Goal)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughMaterials);
    // Counts one empty slot for each reward, so a table of 3 needs 3 free slots, whatever the
    // rewards are.
    if (Find<Inventory>()->GetEmptySpace() < std::ssize(event->LootTable))
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertNoInventorySpace);

    Find<ProcessPanelUI>()->Show();
    // The event is captured here because SeasonalEvents clears its active id before it reports
    // success; asking again in the callback would give null.
    Find<SeasonalEvents>()->FinishActiveEvent(
        {this, [this, event](bool isRecorded) { OnFinished(*event, isRecorded); }});
}

void SeasonalEventUI::OnFinished(const SeasonalEvent& event, bool isRecorded) {
    if (isRecorded) {
        // Currency and rewards change only after the completion is stored. On failure both stay as
        // they were and the panel remains open, so the player can claim again.
        event.ReduceCurrency(event.Goal);
        ObtainableHelper::ObtainItems(event.LootTable);
        Find<ObtainItemUI>()->ShowObtained(event.LootTable);
        m_Entry.Hide();
        Hide();
    } else {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertFailed);
    }
    Find<ProcessPanelUI>()->Hide();
}
