#pragma once

#include "drive/Driver.h"

/// The card that must not be passed over: an attack, for a draft hero who has none and so could win no wave.
std::optional<int> FindNeededCard();

/// `Driver::Until` for a match in progress: it taps through any story, and takes the needed one or else the last of any
/// cards that are dealt.
void UntilTakingCards(Driver& driver, const std::function<bool()>& condition, std::string_view what,
                      float seconds = Driver::kUntilSeconds);
