#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneGraph.h"

/// One responsibility of a scene object. The engine calls its hooks; it finds its collaborators by type and talks to
/// them through events. Take settings in the constructor, and touch other components from `OnCreate` on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Object() const { return *m_Object; }

    /// A component of the same object.
    template <typename T>
    Ref<T> Get() const {
        return Object().Get<T>();
    }

    /// True while it is switched on and its object is active.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);

    /// Runs `routine` at once up to its first wait. It ends when this component is disabled or destroyed.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Timers run on scaled time until they are stopped or this component is destroyed.
    RoutineHandle After(float seconds, std::function<void()> call);
    /// `wait` is `Seconds`, or `QuietSeconds` for a call that shows nothing before the idle clock's next tick.
    RoutineHandle Every(float firstDelay, float period, std::function<void()> call, Wait (*wait)(float) = Seconds);

protected:
    /// Every component of the scene or object exists, though the later ones have not been created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() { m_HasUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    void Create();
    void RefreshEnabled();
    void StartOnce();
    void Update();
    void Finish();
    void Call(void (Component::*hook)());

    Ref<SceneObject> m_Object;
    std::vector<RoutineHandle> m_Routines;
    bool m_IsSwitchedOn = true;
    bool m_IsCreated = false;
    bool m_IsEnabled = false;
    bool m_IsStarted = false;
    bool m_IsFinished = false;
    bool m_HasUpdate = true;
};

/// The first component that is a `T` (a class or an interface), active or not, or null.
template <typename T>
Ref<T> Find() {
    // Each type remembers its last answer, so looking a collaborator up again is nearly free.
    static Ref<T> found;
    if (found)
        return found;
    for (Component* component : AppState<SceneGraph>().Components()) {
        if (auto* match = dynamic_cast<T*>(component))
            return found = match;
    }
    return nullptr;
}

/// Every `T`, oldest first.
template <typename T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (Component* component : AppState<SceneGraph>().Components()) {
        if (auto* match = dynamic_cast<T*>(component))
            found.push_back(match);
    }
    return found;
}

/// Makes an object, lets `assemble` place it and add its components, and creates and enables them inside the call.
SceneObject& Instantiate(std::string name, const std::function<void(SceneObject&)>& assemble = {},
                         Ref<SceneObject> parent = nullptr);

/// Instantiates an object with a single component.
template <typename T, typename... Args>
T& Spawn(Args&&... args) {
    return Instantiate({}).Add<T>(std::forward<Args>(args)...);
}
