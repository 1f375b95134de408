#include "session/login/ConnectingStateUI.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/startup/GameLauncher.h"

#include <fmt/format.h>

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void ConnectingStateUI::OnCreate() {
    m_Authentication = Find<BackendAuthentication>();
    m_Authentication->OnAuthStateChanged.Subscribe(this, &ConnectingStateUI::ShowStatePanel);
    m_Authentication->OnAuthenticated.Subscribe(this, [this] { Start(Finish()); });
    if (const Ref<BackendAPI> gateway = Find<BackendAPI>()) {
        gateway->OnRequestFailed.Subscribe(this, [this](const BackendError&) {
            // Once logged in, the bad-connection panel tells of it.
            if (!BackendLink::Current().IsLoggedIn())
                ShowStatePanel(ConnectingPhase::Failed);
        });
    }
    for (ui::Button* button : {&m_InitGameButton, &m_RetryButton})
        button->OnClicked.Subscribe(this, [this] { m_Authentication->Authenticate(); });

    Object().KeepAcrossScenes();
    m_View.Set("version", GameConfigurations::AppVersion);
    // Made once the scene is loaded, in the same frame and after the login, which starts then too, has made its first
    // call: the answer comes while the screen is made, rather than after it.
    Scenes::OnLoaded().Subscribe(this, &ConnectingStateUI::ShowScreen);
}

void ConnectingStateUI::OnStart() {
    ShowScreen();
}

void ConnectingStateUI::ShowScreen() {
    Scenes::OnLoaded().Unsubscribe(this);
    m_View.Show();
}

void ConnectingStateUI::ShowStatePanel(ConnectingPhase phase) {
    Log::Info("[GameStateUI] ShowStatePanel(): {}", EnumName(phase));
    const bool hasStopped = phase == ConnectingPhase::OldVersion || phase == ConnectingPhase::Failed;
    m_ConnectingText.SetText(hasStopped ? "" : EnumName(phase));
    m_View.Set("waiting", !hasStopped && phase != ConnectingPhase::Loading);

    if (phase == ConnectingPhase::OldVersion) {
        ShowProblem("Update needed",
                    fmt::format("Incorrect version detected ({}). Please update to version {}",
                                GameConfigurations::AppVersion, m_Authentication->GetBackendVersion()),
                    false);
    } else if (phase == ConnectingPhase::Failed) {
        const bool isSaveProblem = BackendLink::Current().IsEmbedded() || m_Authentication->HasFailedHere();
        ShowProblem(isSaveProblem ? "Your save cannot be loaded" : "Connection failed",
                    m_Authentication->GetFailure().ErrorMessage, true);
    } else if (phase != ConnectingPhase::Loading) {
        m_Problem.Hide();
    }
}

void ConnectingStateUI::ShowProblem(std::string_view title, std::string_view text, bool canRetry) {
    // A login that fails at once does so before the screen is made, which the panel lies on.
    ShowScreen();
    m_Problem.Set({{"title", title}, {"message", text}, {"canRetry", canRetry}});
    m_Problem.Show();
}

Routine ConnectingStateUI::Finish() {
    m_IsLeaving = true;
    co_await Until([launcher = Find<GameLauncher>()] { return !launcher || launcher->IsReady(); });
    m_Fade.Play();
    co_await Seconds(kFadeSeconds);
    Object().Destroy();
}
