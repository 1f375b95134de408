#include "session/startup/GameInitializer.h"

#include "contract/GameConfigurations.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "session/services/CustomAnalytics.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr const char* VersionKey = "v";

void NoteFirstLaunchOfVersion() {
    if (Prefs::GetString(VersionKey, "0") == GameConfigurations::AppVersion)
        return;
    Prefs::SetString(VersionKey, GameConfigurations::AppVersion);
    Prefs::SetInt("CurScenario", 0);
}

} // namespace

bool GameInitializer::IsLaunch() {
    const auto initializer = Find<GameInitializer>();
    return initializer && initializer->m_IsLaunch;
}

void GameInitializer::OnCreate() {
    Scenes::OnLoaded().Subscribe(this, &GameInitializer::OnSceneLoaded);
    NoteFirstLaunchOfVersion();
    CustomAnalytics::ReportAppActivation();
}

void GameInitializer::OnSceneLoaded(const std::string& scene) {
    using namespace SceneNames;
    if (scene != Authentication && scene != MainMenu && scene != Introduction && scene != Loading)
        m_IsLaunch = false;
}
