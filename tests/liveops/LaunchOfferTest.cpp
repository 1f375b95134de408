#include "app/LaunchOptions.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/levels/LevelPremiumRewardsUI.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "support/SessionTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class LaunchOfferTest : public ScreenTest {
protected:
    static int CountOffersShown() {
        return Find<MembershipPanelUI>()->IsShown() + Find<LevelPremiumRewardsUI>()->IsShown() +
               Find<StoreDailySkillOfferUI>()->IsShown();
    }
};

// The offer is there as the menu first shows, over whatever else greets the player, and never again in that launch.
TEST_F(LaunchOfferTest, AReturningPlayerIsOfferedOneThingAsTheMenuFirstShowsAndNothingAfterAMatch) {
    LaunchGame({.AccountFile = VeteranFile(), .Seed = 1});
    Drive("until scene MainMenu");
    Step();
    EXPECT_EQ(CountOffersShown(), 1);

    Drive("tap close\nstage 5\nuntil endTurn\nback\ntap leaveMatch\nuntil scene MainMenu\nwait 3");
    EXPECT_EQ(CountOffersShown(), 0);
}

TEST_F(LaunchOfferTest, APlayerWhoHasNotYetPickedASkillInTheMenuIsOfferedNothing) {
    // No more skills than the menu's first lesson hands out, and that lesson not yet taken.
    nlohmann::json account = nlohmann::json::parse(std::ifstream("tests/accounts/novice.json"));
    account["UserData"]["unlocked_skills"] = "74_55_2_40_17_";
    const std::filesystem::path file = DataFolder() / "learner.json";
    std::ofstream(file) << account.dump();
    LaunchGame({.AccountFile = file, .Seed = 1});
    Drive("until scene MainMenu\nwait 3");
    EXPECT_EQ(CountOffersShown(), 0);
}

} // namespace
