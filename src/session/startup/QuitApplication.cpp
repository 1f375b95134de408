#include "session/startup/QuitApplication.h"

#include "engine/Engine.h"
#include "session/startup/FinishSaving.h"

void QuitApplication::OnCreate() {
    Engine::Current().OnCloseRequested.Subscribe(this, &QuitApplication::QuitApplicationClick);
}

void QuitApplication::QuitApplicationClick() {
    if (!m_Quitting.IsRunning())
        m_Quitting = Start(SaveAndQuit());
}

Routine QuitApplication::SaveAndQuit() {
    co_await FinishSaving();
    Engine::Current().Quit();
}
