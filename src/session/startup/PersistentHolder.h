#pragma once

#include "engine/scene/Component.h"

/// Marks the root object of everything that outlives the first scene.
class PersistentHolder : public Component {
public:
    /// Ends this login once what is waiting has been saved, or a few seconds have passed, and goes back to the first
    /// scene, which logs in afresh with new managers. Calls still unsent by then wait in the account's outbox.
    static void RestartSession();

    void DestroyAll() { Object().Destroy(); }

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
    Routine SaveAndRestart();

    RoutineHandle m_Restarting;
};
