#include "session/startup/GameLauncher.h"

#include "board/layouts/MapsLoader.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "session/login/BackendAuthentication.h"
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
    const bool isNewUser = login->IsNewUser();
    if (isNewUser) {
        Prefs::DeleteAll();
        Prefs::SetInt("disable_auto_target", 1);
    }
    // The managers, the maps among them, load in this same frame.
    co_await Until([login] { return login->IsOK() && MapsLoader::IsLoaded(); });
    co_await Seconds(kHandOverDelay);
    m_IsReady = true;
    Scenes::Load(isNewUser ? SceneNames::Introduction : SceneNames::MainMenu);
}
