/*
 * Adds the store, its balance trackers and offers, and the daily, idle, spin and seasonal screens
 * to a scene in one call. The components are not wired together here; those shown look each other
 * up with Find when they are created.
 */
#include "liveops/StoreSetup.h"

#include "engine/scene/Scenes.h"
#include "liveops/daily/DailyAdReward.h"
#include "liveops/daily/DailyRewardsUI.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/idle/IdleRewardsUI.h"
#include "liveops/launch/GameLaunchOfferUI.h"
#include "liveops/launch/TitleNewsUI.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "liveops/seasons/SeasonalEventUI.h"
#include "liveops/spin/LuckySpinUI.h"
#include "liveops/spin/Spinner.h"
#include "liveops/store/StoreOfferPopupUI.h"
#include "liveops/store/StoreUI.h"
#include "rewards/currency/CounterUI.h"

void AddStoreAndDailyScreens(SceneBuilder& scene) {
    scene.Add<StoreUI>();
    // Each tracker is given its own name, which tells the two currency trackers apart although
    // they share a type.
    scene.Add<SkillShardTrackerUI>("store.shards");
    scene.Add<TicketTrackerUI>("store.tickets");
    scene.Add<CurrencyTrackerUI>("store.gold", CurrencyType::Soft);
    scene.Add<CurrencyTrackerUI>("store.gems", CurrencyType::Hard);
    scene.Add<StoreConfirmUI>();
    scene.Add<StoreOfferPopupUI>();
    scene.Add<MembershipPanelUI>();
    scene.Add<StoreDailySkillOfferUI>();

    scene.Add<DailyRewardsUI>();
    // Its OnCreate subscribes to DailyContentStates, so the scene must hold that component as
    // well.
    scene.Add<DailyAdReward>();
    scene.Add<IdleRewardsUI>();
    scene.Add<IdleRewardsDynamicButton>();
    // The turn time comes from the spin catalog, so it is set by content and not here.
    scene.Add<Spinner>(LuckySpinCatalog::Get().SecondsPerTurn);
    scene.Add<LuckySpinUI>();
    scene.Add<SeasonalEventUI>();
    scene.Add<TitleNewsUI>();
    scene.Add<GameLaunchOfferUI>();
}
