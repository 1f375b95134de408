#pragma once

#include "engine/scene/Component.h"

/// Quits once the player's changes have been saved, whether a button or the window's close box asks.
class QuitApplication : public Component {
public:
    /// Waits a few seconds at most: what is unsent by then stays in the outbox for the next start.
    void QuitApplicationClick();

private:
    void OnCreate() override;
    Routine SaveAndQuit();

    RoutineHandle m_Quitting;
};
