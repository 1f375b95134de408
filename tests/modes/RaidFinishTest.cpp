/*
 * Loses a raid in its first room and reads the result screen.
 */
#include "match/raid/RaidMatchManager.h"
#include "modes/raids/Raids.h"
#include "support/BattleTest.h"

namespace {

using RaidFinishTest = BattleScreenTest;

TEST_F(RaidFinishTest, TheResultTellsTheRoomReachedOutOfTenBelowTheRaidsName) {
    LogInWithAllManagers(VeteranAccount());
    const Raid& raid = Raids::GetRaids().at(0);
    Find<Raids>()->LaunchRaid(raid);
    // The manager is looked for first, because the match can be asked only once the raid's scene
    // has loaded.
    ASSERT_TRUE(StepUntil([] { return Find<RaidMatchManager>() && Match().IsMatchStarted(); }));
    Kill(Hero());
    ASSERT_TRUE(StepUntil([this] { return !ReadWithin("roomText").empty(); }));
    EXPECT_EQ(ReadWithin("roomText"), std::vector<std::string>{"1/10"});
    EXPECT_TRUE(Sees("\"" + raid.Name + "\""));
}

} // namespace
