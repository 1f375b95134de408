/*
 * Assembles the main menu scene from its screens, counters and tutorials in one long build,
 * registered under the menu's scene name. Features with a setup header of their own come in
 * through one call that adds their screens; the rest are added one by one. The same tracker types
 * appear several times, each time with another dock name, so that gold, gems, tickets and energy
 * can be shown in more than one place.
 */
#include "app/scenes/SceneSets.h"
#include "foundation/backkey/BackPressUIHandler.h"
#include "foundation/effects/DynamicButtonEffects.h"
#include "foundation/settings/SettingsUI.h"
#include "hero/avatars/AvatarUI.h"
#include "hero/barber/BarberUI.h"
#include "hero/builds/BuildPreviewUI.h"
#include "hero/builds/BuildSavesUI.h"
#include "hero/companions/AbandonCompanionUI.h"
#include "hero/companions/CompanionsUI.h"
#include "hero/filters/FiltersUI.h"
#include "hero/firstpick/FirstBuildPickUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/pets/PetUpgradeUI.h"
#include "hero/pets/PetsUI.h"
#include "hero/pets/ShardsTrackerUI.h"
#include "hero/selection/SelectedSkillsUI.h"
#include "hero/selection/SkillSelectionUI.h"
#include "hero/selection/SkillUnlockUI.h"
#include "hero/selection/UnlockSkillConfirmUI.h"
#include "items/ItemsSetup.h"
#include "items/inventory/InventoryFullUI.h"
#include "items/upgrades/UpgradePopupUI.h"
#include "liveops/StoreSetup.h"
#include "liveops/quests/QuestsSetup.h"
#include "liveops/store/StoreUI.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/adventure/notices/AdventureNotifyUI.h"
#include "modes/adventure/notices/FreePackRewardUI.h"
#include "modes/challenge/ChallengeUI.h"
#include "modes/draft/DraftModeUI.h"
#include "modes/gods/GodFightsUI.h"
#include "modes/launch/ModularLaunchPanel.h"
#include "modes/menu/MainMenu.h"
#include "modes/raids/RaidsUI.h"
#include "modes/tower/TowerLauncher.h"
#include "modes/unlocks/GameModeUnlockNotificationUI.h"
#include "multiplayer/ArenaSetup.h"
#include "rewards/chests/ChestRewardUI.h"
#include "rewards/chests/ChestsUI.h"
#include "rewards/chests/RarityInfoUI.h"
#include "rewards/currency/CounterUI.h"
#include "rewards/eggs/EggHatchUI.h"
#include "session/SessionSetup.h"
#include "session/startup/SceneNames.h"
#include "social/SocialSetup.h"
#include "tutorial/help/IntroductionUI.h"
#include "tutorial/help/TutorialLauncher.h"
#include "tutorial/menu/MainMenuTutorials.h"

namespace {

void Build(SceneBuilder& scene) {
    AddOverlays(scene);
    PrepareLoadingScreen(scene);
    // A match is left behind a plain fade.
    AddOpeningFade(scene, FadeType::Basic);
    scene.Add<MainMenu>();
    scene.Add<DynamicButtonEffects>(MenuDocks::Knob);

    // Counters and settings.
    scene.Add<EnergyUITracker>(MenuDocks::Energy);
    // The inner Add is an argument, so it runs first: the tracker is in the scene before its
    // button, which receives what Add returns together with a store category.
    scene.Add<StoreCategoryButton>(scene.Add<TicketTrackerUI>(MenuDocks::Tickets), StoreCategory::Consumables);
    // Gold and gems are both paired with the Currency category, unlike the tickets above.
    scene.Add<StoreCategoryButton>(scene.Add<CurrencyTrackerUI>(MenuDocks::Gold, CurrencyType::Soft),
                                   StoreCategory::Currency);
    scene.Add<StoreCategoryButton>(scene.Add<CurrencyTrackerUI>(MenuDocks::Gems, CurrencyType::Hard),
                                   StoreCategory::Currency);
    scene.Add<SettingsUI>();
    scene.Add<BackPressUIHandler>();
    AddSessionScreens(scene);
    AddSocialScreens(scene);

    // The hero, and what the hero owns.
    AddItemScreens(scene);
    scene.Add<PetsUI>();
    scene.Add<PetUpgradeUI>();
    scene.Add<CompanionsUI>();
    scene.Add<AbandonCompanionUI>();
    scene.Add<CharacterUI>();
    scene.Add<SkillShardTrackerUI>("hero.shards");
    scene.Add<ShardsTrackerUI>("hero.petShards");
    // A second tracker of the soft currency, this one docked among the hero's screens. It gets a
    // store button of its own, since the one made above was given the menu's tracker.
    scene.Add<StoreCategoryButton>(scene.Add<CurrencyTrackerUI>("hero.gold", CurrencyType::Soft),
                                   StoreCategory::Currency);
    scene.Add<BuildPreviewUI>();
    scene.Add<FiltersUI>();
    scene.Add<SkillSelectionUI>();
    scene.Add<SelectedSkillsUI>();
    scene.Add<UnlockSkillConfirmUI>();
    scene.Add<SkillUnlockUI>();
    scene.Add<BuildSavesUI>();
    scene.Add<BarberUI>();
    scene.Add<AvatarUI>();
    scene.Add<FirstBuildPickUI>();

    // Chests, eggs and rewards.
    scene.Add<ChestsUI>();
    scene.Add<ChestRewardUI>();
    // Unlike the menu's gold and gems, these two trackers are added without a StoreCategoryButton.
    scene.Add<CurrencyTrackerUI>("reveal.gold", CurrencyType::Soft);
    scene.Add<CurrencyTrackerUI>("reveal.gems", CurrencyType::Hard);
    scene.Add<RarityInfoUI>();
    scene.Add<EggHatchUI>();

    // Tutorials.
    scene.Add<IntroductionUI>();
    scene.Add<TutorialLauncher>();
    scene.Add<MainMenuTutorials>();
    AddStoreAndDailyScreens(scene);

    // Game modes.
    scene.Add<AdventureUI>();
    // The dock name is all that tells this tracker from the menu's one, as both have the same type
    // and take no other argument.
    scene.Add<EnergyUITracker>("adventure.energy");
    scene.Add<AdventureRegionInfoUI>();
    scene.Add<AdventureNotifyUI>();
    scene.Add<FreePackRewardUI>();
    scene.Add<ChallengeUI>();
    // The ticket counters for challenges, raids and god fights differ only in their dock. They go
    // without a store button, which only the menu's ticket counter has here.
    scene.Add<TicketTrackerUI>("challenge.tickets");
    scene.Add<RaidsUI>();
    scene.Add<TicketTrackerUI>("raid.tickets");
    scene.Add<GodFightsUI>();
    scene.Add<TicketTrackerUI>("godfight.tickets");
    scene.Add<TowerLauncher>();
    scene.Add<DraftModeUI>();
    scene.Add<ModularLaunchPanel>();
    scene.Add<GameModeUnlockNotificationUI>();

    AddQuestScreens(scene);
    AddArenaScreens(scene);
}

// Constructed at static initialization, this only hands over Build; nothing is added to a scene
// until Build is called with one.
const SceneRegistration kScene(SceneNames::MainMenu, Build);

} // namespace
