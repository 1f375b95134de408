#include "session/startup/GameLauncher.h"

#include "board/layouts/MapsLoader.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr float kHandOverDelay = 0.5f;

/// Waits until `condition` holds, without the frame that a wait always yields when it holds already: a login that is
/// over before the menu is made does not hold the menu back by a frame for each thing that it waits for.
Routine UntilHolds(std::function<bool()> condition) {
    if (!condition())
        co_await Until(std::move(condition));
}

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
    // This object outlives the first scene until the hand-over is done.
    Object().KeepAcrossScenes();
    m_Progress = 0;
    Scenes::SetLoadingPriority(LoadingPriority::High);
    const int nextIndex = isNewUser ? SceneNames::IntroductionIndex : SceneNames::MainMenuIndex;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(SceneLoader::GetSceneNameFromIndex(nextIndex));
    if (!load)
        co_return;
    // Its views go on being compiled and made beneath the connecting screen through the waits below.
    load->CountDoneOnceMade();
    // The menu's components take only their settings as they are constructed, nothing of the account that the login is
    // still handing out, so they are made at once: the waits below then pass on the next frame, not two frames on.
    load->MakeObjectsNow();
    // Each frame's progress is reported before the load is found done, so the frame in which it is done reports 1.
    for (;;) {
        ReportProgress(load->BuiltShare());
        if (load->IsDone() || load->Progress() >= SceneLoad::kHeldProgress)
            break;
        co_await NextFrame();
    }
    co_await UntilHolds([login] { return login->IsOK(); });
    // The maps are read as the login hands out its payload, between frames: looking again then rather than on the next
    // frame, the half-second counts from the frame in which they are ready.
    m_Load = load;
    login->OnAfterAuthenticated.Subscribe(this, &GameLauncher::WaitOnceReady);
    WaitOnceReady();
    // Each frame looks too, should the maps be ready without the event.
    co_await Until([this] {
        WaitOnceReady();
        return m_IsWaiting;
    });
}

void GameLauncher::WaitOnceReady() {
    if (m_IsWaiting || !MapsLoader::IsLoaded())
        return;
    m_IsWaiting = true;
    Find<BackendAuthentication>()->OnAfterAuthenticated.Unsubscribe(this);
    Start(ReleaseAfterDelay());
}

Routine GameLauncher::ReleaseAfterDelay() {
    // Made ready between two frames, the maps are there from the next frame on, which the half-second
    // counts from: the clock still tells the last frame's time, and would release the menu a frame early.
    const bool isBetweenFrames = !Engine::Current().IsStepping();
    // A wait by the clock, which a still screen wakes for on time.
    co_await RealSeconds(kHandOverDelay + (isBetweenFrames ? 1.0f / Time::kFramesPerSecond : 0.0f));
    m_IsReady = true;
    m_Load->AllowActivation();
    co_await Until([load = m_Load] { return load->IsActive(); });
    Object().Destroy();
}

void GameLauncher::ReportProgress(float progress) {
    if (std::exchange(m_Progress, progress) != progress)
        OnProgressUpdated.Raise(progress);
}
