/*
 * Shows a dialog in place of a video and moves its progress bar while it is open; the player's
 * answer, not the bar, decides the result.
 */
#include "session/standins/StandInAds.h"

#include "engine/core/Time.h"
#include "session/services/ServiceSettings.h"

void StandInAds::Show(std::string_view, Callback<ShowResult> onEnded) {
    StopAllRoutines();
    Ask({this, [onEnded](bool isWatched) { onEnded(isWatched ? ShowResult::Finished : ShowResult::Skipped); }});
    Start(Play());
}

Routine StandInAds::Play() {
    const double start = Time::RealNow();
    for (double progress = 0; progress < 1 && m_Dialog.IsVisible(); co_await NextFrame()) {
        // With a length of 5 s, 2 s after the start gives 0.4.
        progress = std::min(1.0, (Time::RealNow() - start) / ServiceSettings::Get().StandInVideoSeconds);
        m_Dialog.Set("progress", progress);
    }
}
