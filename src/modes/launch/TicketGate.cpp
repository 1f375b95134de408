#include "modes/launch/TicketGate.h"

#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "rewards/currency/Tickets.h"

namespace TicketGate {

bool TryPay(int tickets) {
    Tickets& purse = *Find<Tickets>();
    if (purse.CurrentTickets < tickets) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughTickets);
        return false;
    }
    if (tickets > 0)
        purse.UseTickets(tickets);
    return true;
}

bool Enter(int tickets, Callback<> launch) {
    UITransition& transition = *Find<UITransition>();
    if (transition.IsRunning() || !TryPay(tickets))
        return false;
    return transition.LaunchFade(true, TransitionID::LaunchTransitionID, FadeType::Hexagons, std::move(launch));
}

} // namespace TicketGate
