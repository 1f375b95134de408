/*
 * Runs each routine from wait to wait and frees it afterwards. Start registers a state and resumes
 * it at once; ResumeDue then polls the stored conditions and resumes those that hold. Ended or
 * ownerless routines only stop being live, and their frames stay allocated until Sweep drops the
 * states.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine,
                               const std::function<void(const RoutineHandle&)>& beforeFirstStep) {
    const auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner.GetPulse()});
    // The promise keeps a raw pointer, which stays valid as the list grows because the state has
    // its own heap allocation.
    state->Root.m_Handle.promise().State = state.get();
    state->Waiting = state->Root.m_Handle;
    m_Routines.push_back(state);

    const RoutineHandle handle(state);
    beforeFirstStep(handle);
    Resume(*state);
    return handle;
}

void Scheduler::ResumeDue() {
    // By index, because a resumed routine may start others.
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        RoutineState& state = *m_Routines[i];
        if (!state.IsLive() || state.WaitFrame == Time::Frame())
            continue;
        try {
            if (state.IsWaitOver())
                Resume(state);
        } catch (const std::exception& exception) {
            state.IsStopped = true;
            Log::Escaped("a routine's wait", exception);
        }
    }
}

int Scheduler::FramesToNextTimedWait(int most) const {
    for (const auto& state : m_Routines) {
        if (!state->IsLive() || !state->Timed)
            continue;
        // The scaled clock moves by the scale each frame, and stands while it is 0.
        const double perFrame = (state->Timed->Clock == &Time::Now ? Time::Scale() : 1.0) / Time::kFramesPerSecond;
        if (perFrame <= 0)
            continue;
        // With 0.1 seconds left at scale 0.5, a frame moves the clock by 1/120, which gives 12
        // frames. The clamp lets each wait only lower the result, and needs `most` to be at least
        // 1.
        const double frames = std::ceil((state->Timed->End - state->Timed->Clock()) / perFrame);
        most = static_cast<int>(std::clamp<double>(frames, 1, most));
    }
    return most;
}

void Scheduler::Sweep() {
    if (std::ranges::all_of(m_Routines, &RoutineState::IsLive))
        return;
    // The list is settled first, because the destructor of a routine's local may start another routine.
    const auto previous = m_Routines;
    // The copy above still owns the ended states, so their destructors run on return, after the
    // erase is complete.
    std::erase_if(m_Routines, [](const auto& state) { return !state->IsLive(); });
}

void Scheduler::Resume(RoutineState& state) {
    state.Waiting.resume();
    if (state.Root.m_Handle.done()) {
        state.IsStopped = true;
        // The promise has caught what the root threw; await_resume rethrows it here, where the
        // guard can report it.
        Log::Guarded("a routine", [&] { state.Root.await_resume(); });
    }
}
