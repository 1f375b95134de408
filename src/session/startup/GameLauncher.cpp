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
    m_Progress = 0;
    // The managers, the maps among them, load in this same frame. The server's date follows, for what the next scene
    // counts by the day.
    const auto date = Find<BackendServerDate>();
    co_await Until([login, date] { return login->IsOK() && MapsLoader::IsLoaded() && (!date || date->IsSettled()); });

    // The wait counts from here, so that the building of the next scene, which the connecting screen hides, takes
    // place within it. This object outlives the first scene until the hand-over is done.
    const double waitEnds = Time::RealNow() + kHandOverDelay;
    Object().KeepAcrossScenes();
    const int nextIndex = isNewUser ? SceneNames::IntroductionIndex : SceneNames::MainMenuIndex;
    const std::string next = SceneLoader::GetSceneNameFromIndex(nextIndex);
    Scenes::Load(next);
    co_await Until([next] { return Scenes::ActiveName() == next; });
    if (std::exchange(m_Progress, 1.0f) != 1.0f)
        OnProgressUpdated.Raise(m_Progress);
    co_await Until([waitEnds] { return Time::RealNow() >= waitEnds; });
    m_IsReady = true;
    co_await NextFrame();
    Object().Destroy();
}
