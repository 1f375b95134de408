#pragma once

#include "drive/Driver.h"
#include "modes/choice/ChoiceUI.h"
#include "tutorial/story/Story.h"

/// `Driver::Until` for a match in progress: it taps through any story, and the last of any cards that are dealt.
inline void UntilTakingCards(Driver& driver, const std::function<bool()>& condition, std::string_view what,
                             float seconds = Driver::kUntilSeconds) {
    const auto countCards = [] { return Find<ChoiceUI>() ? Find<ChoiceUI>()->GetOpenCount() : 0; };
    const auto isStoryTold = [] { return Find<Story>() && Find<Story>()->IsPlaying(); };
    while (true) {
        driver.Until([&] { return condition() || countCards() > 0 || isStoryTold(); }, what, seconds);
        if (condition())
            return;
        driver.Tap(driver.Await(isStoryTold() ? "storyNext" : "choice" + std::to_string(countCards() - 1)));
    }
}
