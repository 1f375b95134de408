/*
 * Puts the game's managers on one root object, grouped by theme but ordered by what they read. A
 * manager may use those added above it while loading, and none of those below. Session, quest and
 * social managers come from helper calls, so a helper's whole list takes the position of its call.
 * A new manager goes after the last one it reads, even if another group fits its theme better.
 */
#include "app/scenes/SceneSets.h"
#include "hero/avatars/Avatars.h"
#include "hero/barber/Barber.h"
#include "hero/builds/BuildSaves.h"
#include "hero/companions/Companions.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/PetShards.h"
#include "hero/pets/Pets.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/daily/DailyContentStates.h"
#include "liveops/daily/DailyOffers.h"
#include "liveops/daily/DailyRewards.h"
#include "liveops/idle/IdleRewards.h"
#include "liveops/levels/Levels.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/quests/QuestsSetup.h"
#include "liveops/reset/TimedContentHandler.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/Store.h"
#include "liveops/store/StoreItemsData.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureProgression.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/draft/DraftMode.h"
#include "modes/gods/GodFights.h"
#include "modes/raids/Raids.h"
#include "modes/tower/TowerOfPower.h"
#include "modes/unlocks/GameModeTracker.h"
#include "multiplayer/connection/RealtimeAuth.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "multiplayer/shop/PvpShop.h"
#include "multiplayer/tokens/PvpTokens.h"
#include "rewards/chests/Chests.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/loot/LootTables.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/SessionSetup.h"
#include "social/SocialSetup.h"

// Managers load from the login payload in this order, so each comes after those that it reads while loading.
void AddManagers(SceneObject& root) {
    // The session helpers go first, so that what they add is there for the managers below as they
    // load.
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
    root.Add<TierItemUpgrader>();

    // Rewards.
    root.Add<ObtainableItems>();
    root.Add<PlayerCurrency>();
    root.Add<GameEnergy>();
    root.Add<Tickets>();
    root.Add<LootTables>();
    root.Add<Chests>();
    root.Add<Eggs>();

    // The hero's collection.
    root.Add<Pets>();
    root.Add<PetShards>();
    root.Add<Companions>();
    root.Add<CompanionsData>();
    // Added well before Skills, so it can't count on that manager while loading, although the two
    // look like one group.
    root.Add<SkillShards>();
    root.Add<Barber>();
    root.Add<Avatars>();
    root.Add<BuildSaves>();

    // Progress and modes.
    root.Add<GameModeTracker>();
    root.Add<Levels>();
    // Must stay above Skills, which depends on it. The adventure scene also looks this object up
    // by type and reads the launched region and stage from it.
    root.Add<Adventure>();
    root.Add<AdventureProgression>();
    root.Add<QuickChallenge>();
    root.Add<TowerOfPower>();
    root.Add<DraftMode>();
    root.Add<Raids>();
    root.Add<GodFights>();
    root.Add<DailyContentStates>();
    root.Add<Skills>(); // Whether it restores the starting skills depends on the adventure.

    // Live operations.
    root.Add<TimedContentHandler>();
    // Placed after the game modes, so the quest managers can read the modes as they load, but the
    // modes can't read the quests.
    AddQuestManagers(root);
    root.Add<MembershipManager>();
    root.Add<StoreItemsData>();
    root.Add<ItemPurchaser>();
    // Follows StoreItemsData and ItemPurchaser, so both have had their turn when the store loads.
    root.Add<Store>();
    root.Add<SeasonalEvents>();
    root.Add<DailyOffers>();
    root.Add<DailyRewards>();
    root.Add<IdleRewards>();

    // Multiplayer and social.
    root.Add<PvpTokens>();
    root.Add<PvpShop>();
    root.Add<EloScore>();
    root.Add<LocalPlayerStats>();
    root.Add<RealtimeLink>();
    // The social managers go last: they may read anything above, while nothing above may count on
    // them during loading.
    AddSocialManagers(root);
}
