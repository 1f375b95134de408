/*
 * Follows one finger's touches through their phases and keeps the number of short ones that came
 * in quick succession.
 */
#include "board/taps/TapCounter.h"

#include "board/BoardControls.h"

void TapCounter::Read(TouchPhase phase, double now) {
    const BoardControls& controls = BoardControls::Get();
    switch (phase) {
    case TouchPhase::Began:
        // With a DoubleTapTime of 0.3, a touch that begins 0.2 after the last short one ended is
        // counted as 2, and one that begins 0.3 after it starts again at 1.
        m_Count = m_LastTapEnd && now - *m_LastTapEnd < controls.DoubleTapTime ? m_Count + 1 : 1;
        m_TouchBegan = now;
        break;
    case TouchPhase::Ended:
        // A touch held too long leaves no end time, so the next one starts a new run.
        m_LastTapEnd = now - m_TouchBegan < controls.MaxTapTime ? std::optional(now) : std::nullopt;
        break;
    case TouchPhase::Cancelled:
        m_LastTapEnd.reset();
        break;
    default:
        break;
    }
}
