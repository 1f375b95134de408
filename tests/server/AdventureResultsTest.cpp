/*
 * Plays adventure results through finishAdventureLevel2 and checks the experience they add, and
 * that impossible results are refused.
 */
#include "contract/ExperienceCurve.h"
#include "support/ServerFixture.h"

namespace {

class AdventureResultsTest : public ServerFixture {
protected:
    static Json Outcome(int oldStars, int newStars, int levelNum, bool win) {
        return {{"oldStars", oldStars}, {"newStars", newStars}, {"levelNum", levelNum}, {"win", win}};
    }

    // Measures the gain as a difference in the stored statistic, where a missing one counts as 0.
    int GainFor(const Json& outcome) {
        const int before = Holdings()["Statistics"].value("Experience", 0);
        Call("finishAdventureLevel2", outcome);
        return Holdings()["Statistics"].value("Experience", 0) - before;
    }
};

TEST_F(AdventureResultsTest, CreditsTheLevelAndEachNewStar) {
    Prepare({{"Statistics", {{"Experience", 1}}}});
    // The three wins fit 20 for the level and 75 for each star above the old count: 20 + 3 × 75 =
    // 245, then 20 + 75 = 95, and 20 alone when the stars drop.
    EXPECT_EQ(GainFor(Outcome(0, 3, 4, true)), 245);
    EXPECT_EQ(GainFor(Outcome(1, 2, 4, true)), 95);
    EXPECT_EQ(GainFor(Outcome(3, 1, 4, true)), 20);
    EXPECT_EQ(GainFor(Outcome(0, 0, 11, false)), 5) << "a loss";
    EXPECT_EQ(GainFor(Outcome(0, 1, 4, false)), 70) << "a draw";

    Prepare({{"ReadOnlyData", {{"member", "true"}}}});
    // The same loss as above, doubled from 5 to 10 for a member.
    EXPECT_EQ(GainFor(Outcome(0, 0, 11, false)), 10);

    // At the experience of the highest level nothing more is credited.
    Prepare({{"Statistics", {{"Experience", ExperienceCurve::GetExperienceToLevel(ExperienceCurve::MaxLevel)}}}});
    EXPECT_EQ(GainFor(Outcome(0, 3, 4, true)), 0);
}

TEST_F(AdventureResultsTest, RefusesImpossibleOutcomes) {
    for (const Json& outcome : {Outcome(-1, 3, 4, true), Outcome(0, 4, 4, true), Outcome(0, 3, 1 << 30, true)})
        EXPECT_NE(ErrorOf("finishAdventureLevel2", outcome), BackendErrorCode::None) << outcome;
}

} // namespace
