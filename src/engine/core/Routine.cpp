/*
 * Passes control along a chain of nested coroutines that share one RoutineState. Awaiting a
 * routine hands it the caller's state and jumps into it; when it finishes, it jumps back and
 * await_resume rethrows whatever escaped it. Awaiting a Wait stores the suspended handle and its
 * condition in the state instead, and control returns to whoever resumed the chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace {

// Keeps a wait of a whole number of frames from running one over through rounding.
constexpr double kClockSlack = 1e-5;

Wait UntilClockPasses(double (*clock)(), float seconds, bool wakesTheWindow = true) {
    // Half a second begun at 2.0 ends at 2.49999, so a clock that rounding left just under 2.5
    // still counts on the thirtieth frame.
    const double end = clock() + seconds - kClockSlack;
    return Wait([clock, end] { return clock() >= end; },
                wakesTheWindow ? std::optional(Wait::Timed{clock, end}) : std::nullopt);
}

} // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.Caller && promise.State->IsLive())
        return promise.Caller;
    // A root routine has no caller, so the no-op handle gives control back to the scheduler.
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (m_Handle)
        m_Handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    promise_type& promise = m_Handle.promise();
    promise.State = caller.promise().State;
    promise.Caller = caller;
    if (promise.State->IsLive())
        return m_Handle;
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    if (m_Handle.promise().Failure)
        std::rethrow_exception(m_Handle.promise().Failure);
}

void Wait::await_suspend(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().State;
    state.Waiting = waiting;
    state.IsWaitOver = std::move(m_IsOver);
    state.Timed = m_Timed;
    // The scheduler skips a wait in the frame it began, which makes even NextFrame's constant
    // condition last a frame.
    state.WaitFrame = Time::Frame();
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(float seconds) {
    return UntilClockPasses(Time::Now, seconds);
}

Wait QuietSeconds(float seconds) {
    return UntilClockPasses(Time::Now, seconds, false);
}

Wait RealSeconds(float seconds) {
    return UntilClockPasses(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsLive();
}

void RoutineHandle::Stop() {
    if (const auto state = m_State.lock())
        state->IsStopped = true;
}
