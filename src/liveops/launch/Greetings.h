#pragma once

#include "engine/core/Routine.h"

/// The manners of the panels that open unasked: the daily reward and the offers.
namespace Greetings {

/// Waits for today's reset, without which the day's reward and offer would be yesterday's, and until nothing has
/// covered the main menu for `seconds`. Of two who wait, the shorter
/// wait goes first, and the other follows once its panel has been closed.
Routine AwaitQuietMenu(float seconds);

} // namespace Greetings
