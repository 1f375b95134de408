#include "liveops/launch/Greetings.h"

#include "foundation/backkey/BackPressUIHandler.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/popups/IMenuCover.h"
#include "liveops/reset/TimedContentHandler.h"

namespace {

constexpr float kLookSeconds = 0.1f;

bool IsMenuQuiet() {
    return Find<TimedContentHandler>()->PreviousResult && !Find<BackPressUIHandler>()->IsPanelActive() &&
           !IBackKeyBlocker::IsAnyBlocking() && !IMenuCover::IsAnyCovering();
}

} // namespace

Routine Greetings::AwaitQuietMenu(float seconds) {
    // A look shows nothing, so it waits for the idle clock's tick rather than wake a still menu between the ticks, as
    // a greeting that waits behind another's panel would the whole time that panel stands open.
    for (float quiet = 0; quiet < seconds; quiet = IsMenuQuiet() ? quiet + kLookSeconds : 0)
        co_await QuietSeconds(kLookSeconds);
}
