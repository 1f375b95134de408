/*
 * Holds the ticket count in memory, loads it at login and raises OnTicketsUpdated after each
 * change. Gains and spending alter the local count first and are then sent to the backend as
 * amounts, not as new totals.
 */
#include "rewards/currency/Tickets.h"

#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "rewards/currency/StoredCounts.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void Tickets::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Tickets::OnAuthenticated);
}

void Tickets::OnAuthenticated() {
    const StoredCounts stored(Find<BackendAuthentication>()->Info(), {GameStatics::KEY_TICKETS});
    CurrentTickets = stored.ByKey.at(GameStatics::KEY_TICKETS);
    // Here the whole count is sent, not a change, and the third argument is true to mark that; a
    // count of 0 leaves nothing to move.
    if (stored.NeedsMigration && CurrentTickets > 0)
        Find<BackendAPI>()->CloudUpdateGatherable(BackendFunctions::UpdateTickets, CurrentTickets, true, true);
    OnTicketsUpdated.Raise(CurrentTickets);
}

void Tickets::AddTickets(int amount, bool save) {
    CurrentTickets += amount;
    OnTicketsUpdated.Raise(CurrentTickets);
    if (save)
        Find<BackendAPI>()->CloudUpdateGatherable(BackendFunctions::UpdateTickets, amount, false, true);
}

void Tickets::UseTickets(int amount) {
    // With 3 tickets, using 5 gives max(0, -2) = 0, so a caller that needs the full fee must
    // compare the count first.
    CurrentTickets = std::max(0, CurrentTickets - amount);
    OnTicketsUpdated.Raise(CurrentTickets);
    Find<BackendAPI>()->CloudUpdateGatherable(BackendFunctions::UpdateTickets, amount, false, false);
}

Held Tickets::Keep() {
    return KeepValue(this, &Tickets::CurrentTickets,
                     [](Tickets& self) { self.OnTicketsUpdated.Raise(self.CurrentTickets); });
}
