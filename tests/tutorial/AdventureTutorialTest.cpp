/*
 * Checks the tutorial of the adventure from two sides: a played first stage, whose progress is
 * read from the log, and the table of enemy places, which needs no engine. The played test relies
 * on the order of log lines to tell what came before what.
 */
#include "engine/core/Log.h"
#include "hud/finish/MatchFinishUI.h"
#include "support/AdventureAccounts.h"
#include "support/BattleTest.h"
#include "tutorial/adventure/AdventureTutorialData.h"

namespace {

using AdventureTutorialTest = BattleScreenTest;

/// Where the funnel's step comes among the lines of the log; none when it was not sent.
std::optional<size_t> FindStep(const std::vector<std::string>& lines, int step) {
    const std::string sent = fmt::format("tutorial {{\"step\": \"{}\"}}", step);
    // Compares the end of the line, so a prefix added by the log does no harm. The closing quote
    // and braces keep step 1 from matching step 11.
    const auto line = std::ranges::find_if(lines, [&](const std::string& text) { return text.ends_with(sent); });
    return line == lines.end() ? std::nullopt : std::optional(size_t(line - lines.begin()));
}

TEST_F(AdventureTutorialTest, TheFirstWinHoldsThePlayerAtTheSwordOnceItsLootIsShown) {
    LogInWithAllManagers(Adventurer(""));
    // Recording starts before the stage is entered, or step 3 would be missed.
    const Log::Recorder log;
    EnterStage(0);
    AwaitMyTurn();
    EXPECT_TRUE(FindStep(log.Lines(), 3));
    Tracked listener;
    size_t linesAtResult = 0;
    // If 40 lines are logged when the result appears, a step at index 40 or later was sent after
    // it.
    Find<MatchFinishUI>()->OnShown.Subscribe(&listener, [&] { linesAtResult = log.Lines().size(); });
    WinMatch();
    Drive("wait 1");
    const std::optional<size_t> lootShown = FindStep(log.Lines(), 4);
    ASSERT_TRUE(lootShown);
    EXPECT_GE(*lootShown, linesAtResult) << "sent with the loot, which follows the stars";
    EXPECT_FALSE(Sees("resultMenu"));

    Drive("follow until equip");
    EXPECT_TRUE(FindStep(log.Lines(), 5));
}

TEST(AdventureTutorialDataTest, TheFirstLevelsPlaceTheirEnemiesAndEveryOtherPlaceIsTheCorner) {
    const struct {
        int Enemy;
        int Level;
        // Both numbers count from 0. An enemy of -1, one past a level's list, and a level without
        // places all give the corner "0,0".
        const char* Hex;
    } cases[] = {{0, 0, "4,3"}, {1, 0, "0,5"}, {2, 0, "0,0"},  {0, 1, "4,3"}, {1, 1, "4,4"},
                 {2, 1, "3,2"}, {3, 1, "0,5"}, {4, 1, "0,0"},  {0, 2, "0,0"}, {0, 3, "0,2"},
                 {1, 3, "7,2"}, {2, 3, "0,0"}, {-1, 0, "0,0"}, {0, 4, "0,0"}};
    for (const auto& [enemy, level, hex] : cases) {
        EXPECT_EQ(AdventureTutorialData::GetEnemySpawnHexId(enemy, level), hex) << enemy << " on " << level;
    }
    EXPECT_EQ(AdventureTutorialData::GetFirstLevelSpawn(1), "0,5");
    EXPECT_EQ(AdventureTutorialData::GetSecondLevelSpawn(2), "3,2");
    // The third list belongs to level 3, as the row {1, 3} shows; level 2 has no places of its
    // own.
    EXPECT_EQ(AdventureTutorialData::GetThirdLevelSpawn(1), "7,2");
}

} // namespace
