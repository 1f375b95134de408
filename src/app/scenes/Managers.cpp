#include "app/scenes/SceneSets.h"
#include "liveops/levels/Levels.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureProgression.h"
#include "modes/unlocks/GameModeTracker.h"
#include "session/SessionSetup.h"

// Managers load from the login payload in this order, so each comes after those that it reads while loading.
void AddManagers(SceneObject& root) {
    AddSessionManagers(root);
    AddSessionServices(root);

    // Items.

    // Rewards.

    // The hero's collection.

    // Progress and modes.
    root.Add<GameModeTracker>();
    root.Add<Levels>();
    root.Add<Adventure>();
    root.Add<AdventureProgression>();

    // Live operations.
    root.Add<SeasonalEvents>();

    // Multiplayer and social.
}
