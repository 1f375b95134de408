/*
 * Checks the stored adventure progress: stars per stage and difficulty, replacing a whole list,
 * and claiming a region's reward on a record read from JSON.
 */
#include "contract/AdventureProgressionData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Reduces entries to id and stars so that whole lists, order included, compare in one step.
std::vector<std::pair<int, int>> Pairs(const std::vector<AdventureLevelProgression>& list) {
    std::vector<std::pair<int, int>> pairs;
    for (const AdventureLevelProgression& level : list)
        pairs.emplace_back(level.Id, level.Stars);
    return pairs;
}

} // namespace

TEST(AdventureProgressionTest, AStageKeepsItsBestStarsOnEachDifficulty) {
    AdventureRegionProgression region;
    region.SetLevelCompleted(4, 2, Difficulty::Normal);
    // Stage 4 gets 2, then 1, then 3 stars on Normal: the 1 must not lower the 2, and the 3
    // replaces it. The Hard result stays in its own list.
    region.SetLevelCompleted(4, 1, Difficulty::Normal);
    region.SetLevelCompleted(5, 1, Difficulty::Normal);
    region.SetLevelCompleted(4, 3, Difficulty::Normal);
    region.SetLevelCompleted(4, 1, Difficulty::Hard);
    using Stars = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Pairs(region.GetProgression(Difficulty::Normal)), (Stars{{4, 3}, {5, 1}}));
    EXPECT_EQ(Pairs(region.GetProgression(Difficulty::Hard)), (Stars{{4, 1}}));
    EXPECT_TRUE(region.GetProgression(Difficulty::Nightmare).empty());
    // A difficulty outside the enum reads as an empty list, and setting one below leaves the Hard
    // list as it was.
    EXPECT_TRUE(region.GetProgression(static_cast<Difficulty>(7)).empty());

    region.SetProgression(Difficulty::Hard, {{9, 2}});
    region.SetProgression(static_cast<Difficulty>(7), {{1, 1}});
    EXPECT_EQ(Pairs(region.GetProgression(Difficulty::Hard)), (Stars{{9, 2}}));
}

TEST(AdventureProgressionTest, TheRecordReadsItsListsAndAClaimKeepsThem) {
    AdventureProgressionData data = AdventureProgressionData::Parse(
        R"({"Regions":[{"Id":2,"ProgressionNormal":[{"Id":7,"Stars":2}],"IsCompletionRewardClaimed":false}]})");
    EXPECT_FALSE(data.IsClaimed(AdventureRegion(2)));
    // A region without a record counts as not claimed.
    EXPECT_FALSE(data.IsClaimed(AdventureRegion(3)));
    data.SetClaimed(AdventureRegion(2));
    // Claiming updates the existing record, so no second one appears and its stars survive.
    ASSERT_EQ(data.Regions.size(), 1);
    EXPECT_TRUE(data.IsClaimed(AdventureRegion(2)));
    EXPECT_EQ(data.Regions[0].GetProgression(Difficulty::Normal)[0].Stars, 2);
    // Empty text gives a record without regions, not an error.
    EXPECT_TRUE(AdventureProgressionData::Parse("").Regions.empty());
}
