#include "app/scenes/SceneSets.h"
#include "foundation/backkey/BackPressUIHandler.h"
#include "foundation/settings/SettingsUI.h"
#include "modes/menu/MainMenu.h"
#include "session/startup/SceneNames.h"

namespace {

void Build(SceneBuilder& scene) {
    AddOverlays(scene);
    scene.Add<MainMenu>();

    // Counters and settings.
    scene.Add<SettingsUI>();
    scene.Add<BackPressUIHandler>();

    // The hero, and what the hero owns.

    // Chests, eggs and rewards.

    // Game modes.
}

const SceneRegistration kScene(SceneNames::MainMenu, Build);

} // namespace
