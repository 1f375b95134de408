#include "drive/Driver.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/membership/MembershipPanelUI.h"

namespace {

bool IsShown(const auto& panel) {
    return panel && panel->IsShown();
}

// The offer that greets a launch is drawn at random, and the daily skill is no offer at all until the day's reset has
// been answered; so a script cannot know whether one is there to close.
const DriveCommand kDecline("decline", "close the offer that greets a launch in the main menu, when one is open",
                            [](Driver& driver, const DriveArguments&) {
                                if (IsShown(Find<MembershipPanelUI>()) || IsShown(Find<LevelPremiumRewardsUI>()) ||
                                    IsShown(Find<StoreDailySkillOfferUI>()))
                                    driver.Tap(driver.Await("close"));
                            });

} // namespace
