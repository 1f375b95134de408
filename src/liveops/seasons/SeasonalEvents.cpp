/*
 * Decides at login which seasonal event the player can take part in, and records its completion.
 * The content file describes the events, title data names the running one and its end, and the
 * player's own record lists those already completed. OnAuthenticated combines these into an active
 * id, which GetActiveEvent looks up in the catalog. Until the login payload arrives the id is -1
 * and there is no active event.
 */
#include "liveops/seasons/SeasonalEvents.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/platform/Prefs.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <cstdio>

using GameStatics::KEY_SEASONAL_EVENT;

namespace {

/// Every event of content/liveops/seasonal-events.json.
struct SeasonalEventCatalog {
    std::vector<SeasonalEvent> Events;

    SeasonalEventCatalog() {
        const ContentNode file = Content::Load("liveops/seasonal-events.json");
        Events = file.Get<std::vector<SeasonalEvent>>("Events");
        file.RejectUnreadFields();
    }
};

/// The server decides by these dates which event runs.
void CheckDate(const ContentNode& date) {
    // Without a year, February 29 passes, while February 30 or April 31 fails.
    if (!(std::chrono::month(date.Get<int>("Month")) / date.Get<int>("Day")).ok())
        date.Fail("there is no such day");
}

UtcTime ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The skipped separator is not counted, so a full date and time yields 5 and a date alone
    // yields 3, which means midnight. With fewer than 3 the text has no usable date, and the
    // current time stands in.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%*c%2d:%2d", &year, &month, &day, &hour, &minute) < 3)
        return Time::UtcNow();
    return std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

} // namespace

SeasonalEvent::SeasonalEvent(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      EventName(node.Get<std::string>("EventName")),
      EventDescription(node.Get<std::string>("EventDescription")),
      CurrencyName(node.Get<std::string>("CurrencyName")),
      CurrencyIcon(node["CurrencyIcon"].Sprite()),
      Mascot(node["Mascot"].Sprite()),
      Backdrop(node["Backdrop"].Sprite()),
      Goal(node.Get<int>("Goal")),
      LootTable(ObtainableCatalog::ReadList(node["LootTable"])) {
    // The dates are checked but not kept: the end that players see comes from title data, in
    // OnAuthenticated.
    CheckDate(node["Starts"]);
    CheckDate(node["Ends"]);
}

int SeasonalEvent::Value() const {
    // Since the displayed name is the key, renaming an event in the content leaves the currency
    // gathered so far under the old name.
    return Prefs::GetInt(EventName);
}

void SeasonalEvent::AddCurrency(int amount) const {
    Prefs::SetInt(EventName, Value() + amount);
}

bool SeasonalEvent::ReduceCurrency(int amount) const {
    if (Value() < amount)
        return false;
    AddCurrency(-amount);
    return true;
}

const SeasonalEvent* SeasonalEvents::GetActiveEvent() const {
    const auto& events = Content::Catalog<SeasonalEventCatalog>().Events;
    // An id that the catalog lacks gives null just as -1 does, so an event that this content does
    // not describe counts as none. The pointer leads into the catalog and not into this component,
    // so it outlasts a change of the active id.
    const auto found = std::ranges::find(events, m_ActiveEventId, &SeasonalEvent::Id);
    return found == events.end() ? nullptr : &*found;
}

void SeasonalEvents::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &SeasonalEvents::OnAuthenticated);
}

void SeasonalEvents::OnAuthenticated(const CombinedInfo& info) {
    m_PlayerData = ParseRecord<PlayerSeasonalEventsData>(info.FindUserData(KEY_SEASONAL_EVENT).value_or(""))
                       .value_or(PlayerSeasonalEventsData{});
    const auto running = ParseRecord<SeasonalEventData>(info.FindTitleData(KEY_SEASONAL_EVENT).value_or(""));
    // If event 7 is running and the record holds 3 and 7, the count is 1 and the event is closed
    // to this player.
    const bool isOpen = running && std::ranges::count(m_PlayerData.CompletedEvents, running->Id) == 0;
    m_ActiveEventId = isOpen ? running->Id : -1;
    EndDate = isOpen ? ParseDate(running->EndDate) : Time::UtcNow();
}

void SeasonalEvents::FinishActiveEvent(Callback<bool> onFinished) {
    if (!GetActiveEvent())
        return onFinished(false);

    // Works on a copy, so that a failed save leaves both the record and the active id unchanged
    // and the event can be finished later.
    PlayerSeasonalEventsData finished = m_PlayerData;
    finished.CompletedEvents.push_back(m_ActiveEventId);
    const auto onSaved = [this, finished, onFinished] {
        // The state is updated before the callback, which therefore already finds no active event.
        m_PlayerData = finished;
        m_ActiveEventId = -1;
        onFinished(true);
    };
    Find<BackendAPI>()->CloudUpdatePlayerData(KEY_SEASONAL_EVENT, FormatRecord(finished), {this, onSaved},
                                              {this, [onFinished] { onFinished(false); }}, false);
}
