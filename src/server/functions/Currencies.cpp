/*
 * Moves one of the caller's currency balances up or down. Both functions read the amount from text
 * within 0 to kMaxInt, so the function called, not a sign, sets the direction.
 */
#include "server/frame/Context.h"

namespace server {
namespace {

Json AddCurrency(Context& call) {
    call.Caller().Currencies().Add(call.Args().Text("key"), call.Args().IntFromText("value", 0, kMaxInt));
    return Success();
}

Json SubtractCurrency(Context& call) {
    call.Caller().Currencies().Subtract(call.Args().Text("key"), call.Args().IntFromText("value", 0, kMaxInt));
    return Success();
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::CurrencyAdd, AddCurrency);
    registry.ServerFunction(BackendFunctions::CurrencySubtract, SubtractCurrency);
}

const Topic CurrenciesTopic("currencies", Define);

} // namespace
} // namespace server
