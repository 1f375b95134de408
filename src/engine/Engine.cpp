/*
 * Runs the game frame by frame and ties the shared state to one engine's lifetime. The constructor
 * resets clock and random seed, Step drives each frame in a fixed order, and the destructor takes
 * everything down.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Jobs.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"

namespace {

Engine* g_Current = nullptr;

} // namespace

Engine::Engine(EngineOptions options, ui::Display* display) : m_Options(std::move(options)), m_Display(display) {
    if (g_Current)
        throw std::logic_error("a process runs one engine at a time");
    g_Current = this;
    Time::Reset(m_Options.WallClockStart);
    SeedRandom(m_Options.Seed);
}

Engine::~Engine() {
    // Handlers still find the scene and the current engine. The scene graph lives in the app
    // state, so its objects must go before that is reset.
    OnQuitting.Raise();
    AppState<SceneGraph>().DestroyEverything();
    Prefs::Save();
    ResetAppState();
    g_Current = nullptr;
}

bool Engine::IsRunning() {
    return g_Current != nullptr;
}

Engine& Engine::Current() {
    if (!g_Current)
        throw std::logic_error("no engine is running");
    return *g_Current;
}

void Engine::Step(bool unseen) {
    m_IsStepping = true;
    m_IsFrameUnseen = unseen;
    try {
        StepFrame();
    } catch (...) {
        // Both flags are cleared on a throw too, or IsStepping would stay true after the failed
        // frame.
        m_IsStepping = false;
        m_IsFrameUnseen = false;
        throw;
    }
    m_IsStepping = false;
    m_IsFrameUnseen = false;
}

int Engine::FramesWithoutEvents(int most) {
    // A scene built ahead takes a step each frame, on a screen that may not change.
    bool isWaiting = !AppState<Jobs>().IsIdle() || Scenes::IsBuildingAhead();
    // Handlers get the flag by reference and can turn it on.
    OnAskedIfWaiting.Raise(isWaiting);
    return isWaiting ? 1 : AppState<Scheduler>().FramesToNextTimedWait(most);
}

void Engine::StepFrame() {
    Time::Advance();
    OnFrameBegin.Raise();
    if (m_Display)
        m_Display->DeliverInput();
    AppState<Jobs>().ReportFinished(m_Options.IsStepped);

    SceneGraph& graph = AppState<SceneGraph>();
    graph.StartAndUpdate();
    AppState<Scheduler>().ResumeDue();
    // Comes after updates and routines, so what either destroyed is collected within the same
    // frame.
    graph.CollectDestroyed();
    AppState<Scenes>().LoadRequested();
    OnFrameEnd.Raise();

    Audio::Update();
    Prefs::SaveWhenDue();
    if (m_Display) {
        // An unseen frame skips only the catching up; the display still finishes it.
        if (IsFrameSeen())
            WorldView::CatchUpAll();
        m_Display->FinishFrame(Camera::Main());
    }
}

void Engine::RequestClose() {
    if (OnCloseRequested.HasSubscribers())
        OnCloseRequested.Raise();
    else
        Quit();
}
