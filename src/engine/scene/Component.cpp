/*
 * Drives a component through its life cycle and starts its routines. RefreshEnabled works out from
 * four conditions whether the component is enabled and calls a hook only when that changes, while
 * flags set by exchange keep creation, start and finish to one call each. Routines from Start are
 * recorded and stopped on disabling; timers from After and Every are not recorded, so
 * StopAllRoutines doesn't reach them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

// The parameters are taken by value, as the routine outlives the call that made it. The period is
// waited out after each call returns.
Routine CallEvery(float firstDelay, float period, std::function<void()> call, Wait (*wait)(float)) {
    co_await wait(firstDelay);
    while (true) {
        Log::Guarded("a timer", call);
        co_await wait(period);
    }
}

RoutineHandle StartTimer(const Component& owner, Routine timer) {
    return AppState<Scheduler>().Start(owner, std::move(timer), [](const RoutineHandle&) {});
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_IsSwitchedOn = enabled;
    RefreshEnabled();
}

RoutineHandle Component::Start(Routine routine) {
    if (m_IsFinished || !m_IsSwitchedOn || !Object().IsActive())
        return {};
    // Handles of routines that have ended are dropped here, so the list doesn't grow with each
    // start.
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return AppState<Scheduler>().Start(*this, std::move(routine),
                                       [this](const RoutineHandle& handle) { m_Routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : m_Routines)
        handle.Stop();
    m_Routines.clear();
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return StartTimer(*this, CallAfter(seconds, std::move(call)));
}

RoutineHandle Component::Every(float firstDelay, float period, std::function<void()> call, Wait (*wait)(float)) {
    return StartTimer(*this, CallEvery(firstDelay, period, std::move(call), wait));
}

void Component::Create() {
    if (!std::exchange(m_IsCreated, true))
        Call(&Component::OnCreate);
}

void Component::RefreshEnabled() {
    const bool enabled = m_IsCreated && !m_IsFinished && m_IsSwitchedOn && Object().IsActive();
    // The new state is stored before the hook runs, so a hook that leads back here finds no
    // change.
    if (enabled == std::exchange(m_IsEnabled, enabled))
        return;
    if (!enabled)
        StopAllRoutines();
    Call(enabled ? &Component::OnEnable : &Component::OnDisable);
}

void Component::StartOnce() {
    // The flag is never cleared, so enabling the component again doesn't repeat OnStart.
    if (m_IsEnabled && !std::exchange(m_IsStarted, true))
        Call(&Component::OnStart);
}

void Component::Update() {
    if (m_HasUpdate && m_IsEnabled && m_IsStarted)
        Call(&Component::OnUpdate);
}

void Component::Finish() {
    if (std::exchange(m_IsFinished, true))
        return;
    // With the finished flag set, this disables the component, so OnDisable comes before
    // OnDestroy.
    RefreshEnabled();
    if (m_IsCreated)
        Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
    Log::Guarded(typeid(*this).name(), [&] { (this->*hook)(); });
}

SceneObject& Instantiate(std::string name, const std::function<void(SceneObject&)>& assemble, Ref<SceneObject> parent) {
    SceneGraph& graph = AppState<SceneGraph>();
    SceneObject& object = graph.NewObject(std::move(name), parent);
    // Runs before Wake, so that what it sets up is in place by then.
    if (assemble)
        assemble(object);
    graph.Wake({&object});
    return object;
}
