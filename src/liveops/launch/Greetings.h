#pragma once

#include "engine/core/Routine.h"

/// The manners of the day's reward, which opens unasked once the menu is free.
namespace Greetings {

/// Waits for today's reset, without which the day's reward would be yesterday's, and until nothing has covered the
/// main menu for `seconds`.
Routine AwaitQuietMenu(float seconds);

} // namespace Greetings
