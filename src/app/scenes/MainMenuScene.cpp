#include "app/scenes/SceneSets.h"
#include "foundation/backkey/BackPressUIHandler.h"
#include "foundation/settings/SettingsUI.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/adventure/notices/AdventureNotifyUI.h"
#include "modes/adventure/notices/FreePackRewardUI.h"
#include "modes/launch/ModularLaunchPanel.h"
#include "modes/menu/MainMenu.h"
#include "modes/unlocks/GameModeUnlockNotificationUI.h"
#include "session/SessionSetup.h"
#include "session/startup/SceneNames.h"

namespace {

void Build(SceneBuilder& scene) {
    AddOverlays(scene);
    scene.Add<MainMenu>();

    // Counters and settings.
    scene.Add<SettingsUI>();
    scene.Add<BackPressUIHandler>();
    AddSessionScreens(scene);

    // The hero, and what the hero owns.

    // Chests, eggs and rewards.

    // Game modes.
    scene.Add<AdventureUI>();
    scene.Add<AdventureRegionInfoUI>();
    scene.Add<AdventureNotifyUI>();
    scene.Add<FreePackRewardUI>();
    scene.Add<ModularLaunchPanel>();
    scene.Add<GameModeUnlockNotificationUI>();
}

const SceneRegistration kScene(SceneNames::MainMenu, Build);

} // namespace
