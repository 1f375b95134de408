#pragma once

#include "engine/scene/Component.h"

class ContentNode;
struct CombinedInfo;

/// A limited-time goal, with a currency of its own that is kept on the device.
struct SeasonalEvent {
    int Id = 0;
    /// Also the preference that holds its currency.
    std::string EventName;
    std::string CurrencyName;
    std::string CurrencyIcon;

    explicit SeasonalEvent(const ContentNode& node);

    int Value() const;
    void AddCurrency(int amount) const;
};

/// Knows which seasonal event runs, unless the player has already completed it.
class SeasonalEvents : public Component {
public:
    /// Null when there is none.
    const SeasonalEvent* GetActiveEvent() const;

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);

    int m_ActiveEventId = -1;
};
