#include "session/startup/GameLauncher.h"

#include "board/layouts/MapsLoader.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "session/gateway/BackendServerDate.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr float kHandOverDelay = 0.5f;

} // namespace

void GameLauncher::OnCreate() {
    Find<BackendAuthentication>()->OnAuthStateChanged.Subscribe(this, [this](ConnectingPhase phase) {
        if (phase == ConnectingPhase::Loading)
            Start(HandOver());
    });
}

Routine GameLauncher::HandOver() {
    const auto login = Find<BackendAuthentication>();
    login->OnAuthStateChanged.Unsubscribe(this);
    OnStarted.Raise();
    const bool isNewUser = login->IsNewUser();
    if (isNewUser) {
        Prefs::DeleteAll();
        Prefs::SetInt("disable_auto_target", 1);
    }
    // The wait counts from here, so that the next scene is built within it rather than after it, which would keep the
    // player half a second longer from the menu. This object outlives the first scene until the hand-over is done.
    const double waitEnds = Time::RealNow() + kHandOverDelay;
    Object().KeepAcrossScenes();
    m_Progress = 0;
    const int nextIndex = isNewUser ? SceneNames::IntroductionIndex : SceneNames::MainMenuIndex;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(SceneLoader::GetSceneNameFromIndex(nextIndex));
    if (!load)
        co_return;
    // The scene wakes beneath the connecting screen as soon as the login's managers are ready, the maps among them,
    // and the server's date, by which it counts the days; the wait then lifts the screen. Held until the wait ends, it
    // would be seen before its pictures were drawn, and building it whole first would outlast the wait.
    const auto date = Find<BackendServerDate>();
    const auto isSettled = [login, date] {
        return login->IsOK() && MapsLoader::IsLoaded() && (!date || date->IsSettled());
    };
    while (!load->IsActive()) {
        ReportProgress(load->BuiltShare());
        if (isSettled())
            load->AllowActivation();
        co_await NextFrame();
    }
    ReportProgress(1);
    // A wait by the clock, which a still screen wakes for on time.
    co_await RealSeconds(static_cast<float>(waitEnds - Time::RealNow()));
    m_IsReady = true;
    co_await NextFrame();
    Object().Destroy();
}

void GameLauncher::ReportProgress(float progress) {
    if (std::exchange(m_Progress, progress) != progress)
        OnProgressUpdated.Raise(progress);
}
