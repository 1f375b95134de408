/*
 * Funnels both ways of quitting into one routine that saves before it stops the engine.
 */
#include "session/startup/QuitApplication.h"

#include "engine/Engine.h"

void QuitApplication::OnCreate() {
    Engine::Current().OnCloseRequested.Subscribe(this, [this] { Quit(SavingWait::AFewSecondsAtMost); });
}

void QuitApplication::Quit(SavingWait wait) {
    // The first request's wait stands; later ones are dropped meanwhile.
    if (!m_Quitting.IsRunning())
        m_Quitting = Start(SaveAndQuit(wait));
}

Routine QuitApplication::SaveAndQuit(SavingWait wait) {
    co_await FinishSaving(wait);
    Engine::Current().Quit();
}
