#include "liveops/seasons/SeasonalEvents.h"

#include "contract/GameStatics.h"
#include "engine/content/Content.h"
#include "engine/platform/Prefs.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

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

/// Null for a record that is missing or malformed, or that lacks the field.
nlohmann::json ReadField(const std::optional<std::string>& record, const char* field) {
    const auto parsed = nlohmann::json::parse(record.value_or(""), nullptr, false);
    return parsed.is_object() ? parsed.value(field, nlohmann::json()) : nlohmann::json();
}

} // namespace

SeasonalEvent::SeasonalEvent(const ContentNode& node)
    : Id(node.Get<int>("Id")),
      EventName(node.Get<std::string>("EventName")),
      CurrencyName(node.Get<std::string>("CurrencyName")),
      CurrencyIcon(node["CurrencyIcon"].Sprite()) {}

int SeasonalEvent::Value() const {
    return Prefs::GetInt(EventName);
}

void SeasonalEvent::AddCurrency(int amount) const {
    Prefs::SetInt(EventName, Value() + amount);
}

const SeasonalEvent* SeasonalEvents::GetActiveEvent() const {
    const auto& events = Content::Catalog<SeasonalEventCatalog>().Events;
    const auto found = std::ranges::find(events, m_ActiveEventId, &SeasonalEvent::Id);
    return found == events.end() ? nullptr : &*found;
}

void SeasonalEvents::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &SeasonalEvents::OnAuthenticated);
}

void SeasonalEvents::OnAuthenticated(const CombinedInfo& info) {
    const nlohmann::json id = ReadField(info.FindTitleData(GameStatics::KEY_SEASONAL_EVENT), "Id");
    const nlohmann::json completed = ReadField(info.FindUserData(GameStatics::KEY_SEASONAL_EVENT), "CompletedEvents");
    const bool isOpen = id.is_number_integer() && std::find(completed.begin(), completed.end(), id) == completed.end();
    m_ActiveEventId = isOpen ? id.get<int>() : -1;
}
