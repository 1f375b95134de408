/*
 * Opens one randomly drawn sales panel on start, provided that this is a launch and the skill
 * tutorial is done.
 */
#include "liveops/launch/GameLaunchOfferUI.h"

#include "engine/core/Random.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "session/startup/GameInitializer.h"
#include "tutorial/menu/MainMenuTutorials.h"

namespace {

// Count bounds the draw, so it must stay last.
enum class LaunchOffer { PremiumPass, Membership, DailySkill, Count };

} // namespace

void GameLaunchOfferUI::OnStart() {
    if (GameInitializer::IsLaunch() && MainMenuTutorials::IsSkillTutorialDone())
        ShowRandomOffer();
}

void GameLaunchOfferUI::ShowRandomOffer() {
    const auto offer = static_cast<LaunchOffer>(Looks().Range(0, static_cast<int>(LaunchOffer::Count)));
    // A membership or pass the player already has falls through to the daily skill, whose panel
    // stays shut when there is no offer; the launch then shows nothing.
    if (offer == LaunchOffer::Membership && !Find<MembershipManager>()->IsSubscribed)
        Find<MembershipPanelUI>()->Open();
    else if (offer == LaunchOffer::PremiumPass && !Find<LevelRewardsBattlePass>()->IsOwned)
        Find<LevelPremiumRewardsUI>()->OpenConfirmPanel(true);
    else
        Find<StoreDailySkillOfferUI>()->Open();
}
