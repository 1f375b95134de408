#pragma once

#include "engine/platform/Input.h"

#include <optional>

/// Counts the quick taps of a run, as a phone does: wherever it lands, a touch that begins soon after a short one was
/// let go is the next tap of the same run.
class TapCounter {
public:
    /// Every touch of the first finger, whether or not its taps are read.
    void Read(TouchPhase phase, double now);
    /// The current touch's place in its run: 1 for a single tap.
    int Count() const { return m_Count; }

private:
    int m_Count = 0;
    double m_TouchBegan = 0;
    /// When the last short touch was let go, while another may still follow it in its run.
    std::optional<double> m_LastTapEnd;
};
