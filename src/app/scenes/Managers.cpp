#include "app/scenes/SceneSets.h"
#include "liveops/levels/Levels.h"
#include "hero/companions/Companions.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/PetShards.h"
#include "hero/pets/Pets.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/TierUpgradeKits.h"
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
    root.Add<WearableItems>();
    root.Add<Ores>();
    root.Add<Orbs>();
    root.Add<Inventory>();
    root.Add<Equipment>();
    root.Add<TierUpgradeKits>();
    root.Add<ItemUpgradePrices>();
    root.Add<ItemUpgrader>();

    // Rewards.

    // The hero's collection.
    root.Add<Pets>();
    root.Add<PetShards>();
    root.Add<Companions>();
    root.Add<CompanionsData>();

    // Progress and modes.
    root.Add<GameModeTracker>();
    root.Add<Levels>();
    root.Add<Adventure>();
    root.Add<AdventureProgression>();

    // Live operations.
    root.Add<SeasonalEvents>();

    // Multiplayer and social.
}
