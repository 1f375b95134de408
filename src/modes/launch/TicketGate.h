#pragma once

#include "engine/core/Callback.h"

/// Where the side modes take their entry fee.
namespace TicketGate {

/// Tells a player who has too few, and then takes none.
bool TryPay(int tickets);
/// Pays, covers the screen with the hexagons under `launchId` and calls `launch`. False, with nothing paid, also
/// while the screen is being covered.
bool Enter(int tickets, int launchId, Callback<> launch);
/// The same, but the tickets are taken only once the screen is covered, so that a game that ends during the fade
/// keeps them.
bool EnterPayingLast(int tickets, int launchId, Callback<> launch);

} // namespace TicketGate
