/*
 * Derives the running game mode from the name of the active scene. Mode and the scene-loaded
 * handler both go through FollowActiveScene, which updates one value held in AppState.
 */
#include "modes/unlocks/GameModeTracker.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr std::pair<std::string_view, GameMode> kSceneModes[] = {
    {"Game_Introduction", GameMode::Tutorial},
    {"Game_Adventure", GameMode::Adventure},
    {"Game_QuickChallenge", GameMode::Challenge},
    {"Game_Multiplayer", GameMode::Multiplayer_Classic},
    {"Game_TowerofPower", GameMode::Tower},
    {"Game_MultiplayerBot", GameMode::Multiplayer_Bot},
    {"Game_Raid", GameMode::Raid},
    {"Game_Draft", GameMode::Draft},
    {"Game_GodFight", GameMode::GodFight},
};

struct RunningMode {
    GameMode Mode = GameMode::Tutorial;
};

// Looks the scene up anew at each call, so the answer doesn't depend on whether the loaded event
// has come yet. With no match in the table, as for "MainMenu", the stored mode stays.
GameMode FollowActiveScene() {
    GameMode& running = AppState<RunningMode>().Mode;
    for (const auto& [scene, mode] : kSceneModes) {
        if (scene == Scenes::ActiveName())
            running = mode;
    }
    return running;
}

} // namespace

GameMode GameModeTracker::Mode() {
    return FollowActiveScene();
}

void GameModeTracker::OnCreate() {
    Scenes::OnLoaded().Subscribe(this, &GameModeTracker::OnSceneLoaded);
}

void GameModeTracker::OnSceneLoaded(const std::string& name) {
    FollowActiveScene();
    if (name == "MainMenu")
        Time::SetScale(1);
}
