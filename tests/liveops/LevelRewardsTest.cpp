/*
 * Tests the claiming of level rewards on the server and the screen that shows them. Rewards start
 * at level 11, and a request names one by its index, which is the level minus 2. MakePlayer
 * prepares the account for both sides. The server tests then call the claim function directly,
 * while the screen tests tap through the pages of ten levels.
 */
#include "contract/GameStatics.h"
#include "liveops/levels/LevelRewardsUI.h"
#include "liveops/levels/Levels.h"
#include "session/gateway/BackendAPI.h"
#include "support/HeroMenuTest.h"
#include "support/ServerFixture.h"

namespace {

using Json = nlohmann::json;
using LevelRewardsServerTest = ServerFixture;
using LevelRewardsScreenTest = HeroMenuTest;

/// A player of that level who has claimed the free rewards from level 11 up to `claimedLevel`.
Json MakePlayer(int level, int claimedLevel) {
    // A claimedLevel of 10 leaves the list empty, so nothing is claimed yet. With 11 it holds
    // index 9 alone.
    std::vector<int> indices;
    for (int claimed = 11; claimed <= claimedLevel; ++claimed)
        indices.push_back(claimed - 2);
    return {{"Statistics", {{"Experience", Levels::GetExperienceToLevel(level)}}},
            {"ReadOnlyData", {{"level_claimed_rewards", GameStatics::FormatIds(indices)}}}};
}

TEST_F(LevelRewardsServerTest, AClaimNeedsItsLevelAndAPaidPassAndWorksOnce) {
    const auto claim = [&](int level, bool premium) -> bool {
        return Call("claimLevelReward", {{"rewardIndex", level - 2}, {"premiumReward", premium}})["success"];
    };
    // Level 11 is claimed already and 16 is above the player's level, so both are refused for
    // different reasons.
    Prepare(MakePlayer(15, 11));
    EXPECT_FALSE(claim(11, false));
    EXPECT_FALSE(claim(16, false));
    EXPECT_TRUE(claim(15, false));
    EXPECT_FALSE(claim(15, false));

    // The game's own word for the pass is heard, and owns nothing.
    EXPECT_EQ(Call("updatePlayerReadOnlyData", {{"key", "level_reward_pass"}, {"value", "True"}})["success"], true);
    EXPECT_FALSE(claim(15, true));
    Call(BackendOperations::RedeemProduct, {{"ProductId", "premium_rewards"}});
    EXPECT_EQ(ErrorOf(BackendOperations::RedeemProduct, {{"ProductId", "premium_rewards"}}),
              BackendErrorCode::AlreadyExists);
    EXPECT_TRUE(claim(15, true));
    // Free and paid claims are kept in separate lists, so taking level 15 for free does not use up
    // its paid reward. Index 13 stands in both.
    EXPECT_EQ(Holdings()["ReadOnlyData"]["level_claimed_rewards"], "9_13_");
    EXPECT_EQ(Holdings()["ReadOnlyData"]["level_prem_claimed_rewards"], "13_");
}

TEST_F(LevelRewardsScreenTest, TheTrackOpensOnTheFirstWaitingRewardOrElseOnThePlayersLevel) {
    LogInAs(MakePlayer(57, 19));
    for (int level = 11; level <= Levels::MaxLevel; ++level) {
        for (const bool premium : {false, true})
            EXPECT_TRUE(Find<Levels>()->GetRewardByLevel(level, premium)->Reward) << level;
    }
    // Level 20 is the first one waiting, so the page with it opens although the player is at 57.
    // Claiming it moves the opening page on to 21.
    Drive("tap levelRewardsButton\nuntil \"11 - 20\"");
    EXPECT_FALSE(Sees("previousLevels"));
    EXPECT_FALSE(Sees("freeReward19"));
    EXPECT_FALSE(Sees("premiumReward20"));
    Drive("tap freeReward20\nuntil obtainedItem\nwait 4\nback\ntap levelRewardsButton\nuntil \"21 - 30\"\ntap back");

    // Marks the rewards as claimed in the game's memory only, which leaves nothing waiting and
    // makes the screen fall back to the page of level 57.
    for (TrophyReward& reward : Find<Levels>()->Rewards)
        reward.IsClaimed = reward.Level > 10 && reward.Level <= 57;
    EXPECT_FALSE(Find<Levels>()->HasClaimableReward());
    Drive("tap levelRewardsButton\nuntil \"51 - 60\"\ntap nextLevels\ntap nextLevels\ntap nextLevels\ntap nextLevels\n"
          "until \"91 - 100\"");
    EXPECT_FALSE(Sees("nextLevels"));
}

TEST(LevelRewardsScrollTest, TheScrollFollowsTheSliderAndSnapsToItsEnds) {
    struct Case {
        int Level, PlayerLevel, SliderMin;
        float Position;
    };
    // The position is the level's distance from the slider's minimum over 11, so 95 on 90 gives
    // 5/11. A level on the minimum itself gives way to the player's: 50 with a player at 57 gives
    // 7/11, and 20 with a player at 15 is held at 0.
    for (const auto& [level, playerLevel, sliderMin, position] :
         {Case{57, 57, 50, 7 / 11.f}, Case{50, 57, 50, 7 / 11.f}, Case{20, 15, 20, 0}, Case{60, 60, 50, 10 / 11.f},
          Case{61, 70, 50, 1}, Case{95, 100, 90, 5 / 11.f}}) {
        EXPECT_FLOAT_EQ(LevelRewardsUI::GetScrollPosition(level, playerLevel, sliderMin, sliderMin + 11), position)
            << level << " on " << sliderMin;
    }
}

TEST_F(LevelRewardsScreenTest, AClaimThatTheServerRefusesGrantsNothing) {
    LogInAs(MakePlayer(15, 10));
    // Claims level 11 past the game's own state, so the screen still offers it while the server
    // has it as claimed. The balance is read after this, so that only the refused tap is measured.
    Find<BackendAPI>()->CloudClaimLevelReward(9, false, {});
    const Json before = Stored();
    Drive("tap levelRewardsButton\ntap freeReward11\nuntil \"Failed to claim reward\"");
    EXPECT_EQ(Stored()["Currencies"]["SC"], before["Currencies"]["SC"]);
}

} // namespace
