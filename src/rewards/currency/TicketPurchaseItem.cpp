/*
 * Turns a ticket price into coloured text, white when it can be paid and red when it can't.
 */
#include "rewards/currency/TicketPurchaseItem.h"

#include "foundation/text/GameColors.h"

std::string TicketPurchaseItem::Format(bool enoughCurrency, int price) {
    return GameColors::GetStringColored(std::to_string(price), enoughCurrency ? "<color=white>" : "<color=red>");
}
