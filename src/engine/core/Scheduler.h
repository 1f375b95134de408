#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

/// A started routine, with the wait that its innermost frame is in.
struct RoutineState {
    Routine Root;
    Tracked::Pulse Owner;
    std::coroutine_handle<> Waiting{};
    std::function<bool()> IsWaitOver{};
    std::optional<Wait::Timed> Timed{};
    int64_t WaitFrame = 0;
    bool IsStopped = false;

    bool IsLive() const { return !IsStopped && *Owner; }
};

/// Resumes the waiting routines once a frame, in the order in which they were started.
class Scheduler {
public:
    /// Runs `routine` up to its first wait. `beforeFirstStep` gets its handle first, so that it can be stopped at once.
    RoutineHandle Start(const Tracked& owner, Routine routine,
                        const std::function<void(const RoutineHandle&)>& beforeFirstStep);
    void ResumeDue();
    /// In how many frames the first wait on a clock is over, if one is within `most` frames.
    int FramesToNextTimedWait(int most) const;
    /// Destroys the frames of ended routines. Never call it from inside one.
    void Sweep();

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};
