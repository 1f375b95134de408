#pragma once

#include "engine/core/Routine.h"

/// The manners of the panels that open unasked: the daily reward and the offers.
namespace Greetings {

/// The preference that keeps them all shut when it is 1.
inline constexpr const char* kMutedKey = "mute_greetings";

/// False while the preference keeps them shut.
bool AreWelcome();
/// Waits for today's reset, without which the day's reward and offer would be yesterday's, and until nothing has
/// covered the main menu for `seconds`. Of two who wait, the shorter
/// wait goes first, and the other follows once its panel has been closed.
Routine AwaitQuietMenu(float seconds);

} // namespace Greetings
