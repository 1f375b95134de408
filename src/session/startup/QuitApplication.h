#pragma once

#include "engine/scene/Component.h"
#include "session/startup/FinishSaving.h"

/// Quits once the player's changes have been saved, whether the quit button or the window's close box asks.
class QuitApplication : public Component {
public:
    /// The quit button: waits behind "Saving..." for as long as the backend takes.
    void QuitApplicationClick() { Quit(SavingWait::UntilAnswered); }

private:
    void OnCreate() override;
    /// A close that the system forces waits a few seconds at most.
    void Quit(SavingWait wait);
    Routine SaveAndQuit(SavingWait wait);

    RoutineHandle m_Quitting;
};
