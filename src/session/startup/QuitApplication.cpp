#include "session/startup/QuitApplication.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerDataSaver.h"

namespace {

constexpr double kLongestWait = 3;

} // namespace

void QuitApplication::OnCreate() {
    Engine::Current().OnCloseRequested.Subscribe(this, &QuitApplication::QuitApplicationClick);
}

void QuitApplication::QuitApplicationClick() {
    if (!m_Quitting.IsRunning())
        m_Quitting = Start(SaveAndQuit());
}

Routine QuitApplication::SaveAndQuit() {
    const auto gateway = Find<BackendAPI>();
    Find<PlayerDataSaver>()->SaveBackend();
    gateway->Hurry();
    if (const auto processing = Find<ProcessPanelUI>(); processing && gateway->GetDataRequests() > 0)
        processing->Show(Strings::ProgessSaving);
    const double deadline = Time::RealNow() + kLongestWait;
    while (gateway->GetDataRequests() > 0 && gateway->HasSession() && Time::RealNow() < deadline)
        co_await NextFrame();
    Engine::Current().Quit();
}
