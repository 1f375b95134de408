#pragma once

#include "contract/SeasonalEventData.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

class ContentNode;
struct CombinedInfo;

/// A limited-time goal, with a currency of its own that is kept on the device.
struct SeasonalEvent {
    int Id = 0;
    /// Also the preference that holds its currency.
    std::string EventName;
    std::string EventDescription;
    std::string CurrencyName;
    std::string CurrencyIcon;
    /// The figure on its panel, and the land behind it.
    std::string Mascot;
    std::string Backdrop;
    /// What the exchange costs.
    int Goal = 0;
    /// The exchange gives all of it.
    Obtainables LootTable;

    explicit SeasonalEvent(const ContentNode& node);

    int Value() const;
    void AddCurrency(int amount) const;
    /// False, with nothing taken, when there is less.
    bool ReduceCurrency(int amount) const;
};

/// Knows which seasonal event runs, unless the player has already completed it.
class SeasonalEvents : public Component {
public:
    UtcTime EndDate;

    /// Null when there is none.
    const SeasonalEvent* GetActiveEvent() const;
    /// Records it as completed. `onFinished` learns whether the backend has stored that.
    void FinishActiveEvent(Callback<bool> onFinished);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);

    int m_ActiveEventId = -1;
    PlayerSeasonalEventsData m_PlayerData;
};
