#pragma once

#include "drive/Driver.h"
#include "modes/choice/ChoiceUI.h"

/// `Driver::Until` for a match in progress: whenever cards are dealt meanwhile, it taps the last.
inline void UntilTakingCards(Driver& driver, const std::function<bool()>& condition, std::string_view what,
                             float seconds = Driver::kUntilSeconds) {
    const auto countCards = [] { return Find<ChoiceUI>() ? Find<ChoiceUI>()->GetOpenCount() : 0; };
    while (true) {
        driver.Until([&] { return condition() || countCards() > 0; }, what, seconds);
        if (condition())
            return;
        driver.Tap(driver.Await("choice" + std::to_string(countCards() - 1)));
    }
}
