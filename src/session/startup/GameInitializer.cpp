/*
 * Tracks whether the player is still in the first stretch after a login: the flag starts true, and
 * each finished scene load is checked against the four start-up scenes.
 */
#include "session/startup/GameInitializer.h"

#include "contract/GameConfigurations.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Display.h"
#include "session/services/CustomAnalytics.h"
#include "session/startup/SceneNames.h"

bool GameInitializer::IsLaunch() {
    const auto initializer = Find<GameInitializer>();
    // Without an initializer to ask, the answer is false.
    return initializer && initializer->m_IsLaunch;
}

// The engine's clock steps at one fixed rate, which is the rate that the game asks for.
static_assert(Time::kFramesPerSecond == GameConfigurations::TargetFPS);

void GameInitializer::OnCreate() {
    Log::Info("[GameInitializer] Launch: {}", m_IsLaunch);
    Scenes::OnLoaded().Subscribe(this, &GameInitializer::OnSceneLoaded);
    if (ui::Display* display = Engine::Current().Display())
        display->KeepScreenAwake();
    Log::SwitchOff();
    CustomAnalytics::ReportAppActivation();
}

void GameInitializer::OnSceneLoaded(const std::string& scene) {
    using namespace SceneNames;
    // Going through Loading to MainMenu keeps the flag; any other scene clears it, and nothing
    // here sets it again.
    if (scene != Authentication && scene != MainMenu && scene != Introduction && scene != Loading)
        m_IsLaunch = false;
}
