#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

/// The player's tickets: the entry fee of the side modes.
class Tickets : public Component, public IHoldings {
public:
    Held Keep() override;
    int CurrentTickets = 0;
    /// With the new count.
    Event<int> OnTicketsUpdated;

    void AddTickets(int amount, bool save);
    /// Never refuses: the count stops at 0.
    void UseTickets(int amount);

private:
    void OnCreate() override;
    void OnAuthenticated();
};
