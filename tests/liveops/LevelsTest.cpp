/*
 * Pins how a total of experience turns into a level at both ends of the range, and which gains
 * reach the subscribers and the stored account.
 */
#include "liveops/levels/Levels.h"

#include "support/SessionTest.h"

using LevelsTest = SessionTest;

TEST_F(LevelsTest, ALevelBeginsExactlyAtItsThreshold) {
    // Each pair is tried on both sides of its border: a total of 82 gives level 2, and 81 is still
    // level 1.
    for (const auto& [level, total] : {std::pair{2, 82}, {11, 1258}, {25, 6398}, {50, 62467}, {100, 4800425}}) {
        EXPECT_EQ(Levels::GetLevel(total), level);
        EXPECT_EQ(Levels::GetLevel(total - 1), level - 1);
    }
    EXPECT_EQ(Levels::GetLevel(-5), 1);
    EXPECT_EQ(Levels::GetLevel(10000000), 100);
    EXPECT_EQ(Levels::GetExperienceToLevel(101), 5234897);
}

TEST_F(LevelsTest, AGainIsAnnouncedAndSavedOnlyWhenAsked) {
    LogIn([](SceneObject& root) { root.Add<Levels>(); }, {{"Statistics", {{"Experience", 100}}}});
    Levels& levels = *Find<Levels>();
    std::vector<int> heard;
    levels.OnExperienceUpdated.Subscribe(&levels, [&](int total) { heard.push_back(total); });
    levels.OnExperienceIncreased.Subscribe(&levels, [&](int gain) { heard.push_back(gain); });

    // The negative gain leaves no trace in heard. The next one raises the new total, 100 + 250 =
    // 350, before the gain itself.
    levels.AddExperience(-5, true);
    levels.AddExperience(250, false);
    EXPECT_THAT(heard, testing::ElementsAre(350, 250));
    EXPECT_EQ(Stored()["Statistics"]["Experience"], 100);

    // Sent, but the server keeps to the experience that it has granted.
    levels.AddExperience(50, true);
    EXPECT_EQ(Stored()["Statistics"]["Experience"], 100);
    EXPECT_EQ(levels.Experience, 400);
}
