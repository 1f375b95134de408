/*
 * Checks the ticket balance, takes the fee and starts the fade into a run. `Enter` pays before it
 * asks for the fade, while `EnterPayingLast` pays in the fade's callback.
 */
#include "modes/launch/TicketGate.h"

#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "foundation/transitions/UITransition.h"
#include "rewards/currency/Tickets.h"

namespace TicketGate {

namespace {

// More than a test: a player who is short of tickets is shown the error here, so callers needn't
// add their own.
bool CanPay(int tickets) {
    if (Find<Tickets>()->CurrentTickets >= tickets)
        return true;
    Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughTickets);
    return false;
}

void Pay(int tickets) {
    // A free entry doesn't touch the balance.
    if (tickets > 0)
        Find<Tickets>()->UseTickets(tickets);
}

} // namespace

bool TryPay(int tickets) {
    if (!CanPay(tickets))
        return false;
    Pay(tickets);
    return true;
}

bool Enter(int tickets, int launchId, Callback<> launch) {
    UITransition& transition = *Find<UITransition>();
    // The transition is tested first, so a second tap during a fade neither pays again nor raises
    // the ticket error.
    if (transition.IsRunning() || !TryPay(tickets))
        return false;
    return transition.LaunchFade(true, launchId, FadeType::Hexagons, std::move(launch));
}

bool EnterPayingLast(int tickets, int launchId, Callback<> launch) {
    UITransition& transition = *Find<UITransition>();
    if (transition.IsRunning() || !CanPay(tickets))
        return false;
    // Holds its own copies, since it runs after this function has returned.
    const auto payThenLaunch = [tickets, launch] {
        // If `launch` is empty by then, no tickets are taken for it.
        if (!launch)
            return;
        Pay(tickets);
        launch();
    };
    return transition.LaunchFade(true, launchId, FadeType::Hexagons, {&transition, payThenLaunch});
}

} // namespace TicketGate
