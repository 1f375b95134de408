#include "liveops/launch/GameLaunchOfferUI.h"

#include "engine/core/Random.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/launch/Greetings.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "session/startup/GameInitializer.h"
#include "tutorial/menu/MainMenuTutorials.h"

namespace {

enum class LaunchOffer { PremiumPass, Membership, DailySkill, Count };

/// Longer than the daily reward waits, which comes first.
constexpr float kQuietSeconds = 1.2f;

} // namespace

void GameLaunchOfferUI::OnStart() {
    if (GameInitializer::IsLaunch() && MainMenuTutorials::IsSkillTutorialDone())
        Start(Greet());
}

Routine GameLaunchOfferUI::Greet() {
    co_await Greetings::AwaitQuietMenu(kQuietSeconds);
    ShowRandomOffer();
}

void GameLaunchOfferUI::ShowRandomOffer() {
    const auto offer = static_cast<LaunchOffer>(Looks().Range(0, static_cast<int>(LaunchOffer::Count)));
    if (offer == LaunchOffer::Membership && !Find<MembershipManager>()->IsSubscribed)
        Find<MembershipPanelUI>()->Open();
    else if (offer == LaunchOffer::PremiumPass && !Find<LevelRewardsBattlePass>()->IsOwned)
        Find<LevelPremiumRewardsUI>()->OpenConfirmPanel(true);
    else
        Find<StoreDailySkillOfferUI>()->Open();
}
