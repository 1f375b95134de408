#include "app/scenes/SceneSets.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "session/SessionSetup.h"

// Managers load from the login payload in this order, so each comes after those that it reads while loading.
void AddManagers(SceneObject& root) {
    AddSessionManagers(root);
    AddSessionServices(root);

    // Items.

    // Rewards.

    // The hero's collection.

    // Progress and modes.

    // Live operations.
    root.Add<SeasonalEvents>();

    // Multiplayer and social.
}
