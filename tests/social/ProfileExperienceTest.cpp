#include "contract/ExperienceCurve.h"
#include "engine/quick/QuickDisplay.h"
#include "support/HeroMenuTest.h"

namespace {

class ProfileExperienceTest : public HeroMenuTest, public testing::WithParamInterface<int> {
protected:
    /// How full the profile's experience bar is drawn, from 0 to 1.
    float ShareShown() {
        QuickDisplay& display = GetDriver().Display();
        const Rect bar = display.Locate("experienceBar").value();
        const Rect fill = display.Locate("experienceBarFill").value();
        // The fill sits within the bar's border on either side.
        const float inset = fill.Origin.X - bar.Origin.X;
        return fill.Size.X / (bar.Size.X - 2 * inset);
    }
};

// The text gives the total against the next level's threshold, the bar the way from this level's threshold to it:
// both as the menu first shows them, and at the top level a full bar.
TEST_P(ProfileExperienceTest, TheMenuShowsTheTotalAgainstTheNextLevelAndABarThroughThisLevel) {
    const int experience = GetParam();
    LogInAs({{"Statistics", {{"Experience", experience}}}});
    Drive("until profileCard");
    const int level = ExperienceCurve::GetLevel(experience);
    const int start = ExperienceCurve::GetExperienceToLevel(level);
    const int next = ExperienceCurve::GetExperienceToLevel(level + 1);
    const bool isTop = level >= ExperienceCurve::MaxLevel;
    EXPECT_TRUE(Sees(isTop ? "\"MAX LEVEL\"" : fmt::format("\"{}/{}\"", experience, next)));
    const float share = isTop ? 1 : float(experience - start) / float(next - start);
    EXPECT_NEAR(ShareShown(), share, 0.02) << "as the menu comes in";
    Drive("wait 1");
    EXPECT_NEAR(ShareShown(), share, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Totals, ProfileExperienceTest,
                         testing::Values(0, 230, 152536, ExperienceCurve::GetExperienceToLevel(100)));

} // namespace
