#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct RoutineState;

/// A long operation, written as a coroutine and run by `Component::Start`; awaiting one runs it in place.
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting routine, unless the whole chain has been stopped.
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    /// What the scheduler knows about one frame of a chain of nested routines.
    struct promise_type {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// What a routine awaits. Every wait yields at least one frame, even if its condition already holds.
class [[nodiscard]] Wait {
public:
    /// When a wait is over by a clock, `clock` reads it, and `end` is where it is over.
    struct Timed {
        double (*Clock)() = nullptr;
        double End = 0;
    };

    explicit Wait(std::function<bool()> isOver, std::optional<Timed> timed = std::nullopt)
        : m_IsOver(std::move(isOver)), m_Timed(timed) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

private:
    std::function<bool()> m_IsOver;
    std::optional<Timed> m_Timed;
};

Wait NextFrame();
Wait Seconds(float seconds);
/// The same, for a wait whose end shows nothing before the idle clock's next tick: a resting window sleeps through
/// it, and its frame is stepped on waking, as late frames are.
Wait QuietSeconds(float seconds);
/// Ignores the time scale.
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Lets the starter of a routine or timer stop it. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> m_State;
};
