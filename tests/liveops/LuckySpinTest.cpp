/*
 * Checks the free spin's timer across a restart and the wheel's draw by weight.
 */
#include "liveops/spin/Spinner.h"
#include "support/GameTest.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {

using LuckySpinTest = GameTest;

TEST_F(LuckySpinTest, TheFirstCycleOutlivesARestartAndLaterOnesKeepItsHour) {
    EXPECT_FALSE(LuckySpin::HasFreeSpin());
    const UtcTime start = Time::UtcNow();
    Restart();
    Time::ShiftWallClock(start + 25h - Time::UtcNow());
    ASSERT_TRUE(LuckySpin::HasFreeSpin());

    LuckySpin::UseFreeSpin();
    EXPECT_FALSE(LuckySpin::HasFreeSpin());
    // The next spin is due at start + 48h, so using this one an hour late leaves 23h and not 24h.
    EXPECT_EQ(LuckySpin::GetTimeToFreeSpin(), 23h);
}

TEST_F(LuckySpinTest, TheWheelStopsOnTheFirstPrizeOfTheNumberDrawnByWeight) {
    LoadScene([](SceneBuilder& scene) { scene.Add<Spinner>(0.01f); });
    Spinner& spinner = *Find<Spinner>();
    float angle = 0;
    spinner.OnTurned.Subscribe(&spinner, [&](float turned) { angle = turned; });
    EXPECT_FALSE(spinner.Spin({}));
    EXPECT_FALSE(spinner.Spin({{1, 0, {}}, {2, -1, {}}}));

    // The last prize shares its number with the second, so its weight is drawn but the wheel stops on the second.
    const std::vector<WeightedSpin> prizes{{1, 0, {}}, {2, 1, {}}, {3, 0, {}}, {4, 3, {}}, {2, 4, {}}};
    int heavyWins = 0;
    for (int spin = 0; spin < 1000; ++spin) {
        const WeightedSpin prize = spinner.Spin(prizes).value();
        ASSERT_FALSE(spinner.Spin(prizes));
        ASSERT_TRUE(StepUntil([&] { return !spinner.IsSpinning(); }));
        ASSERT_GE(angle, 720);
        ASSERT_NE(prize.Weight, 4);
        // Five prizes take 72 degrees each, so the second stands at 72 and the fourth at 216,
        // after at least two full turns.
        ASSERT_FLOAT_EQ(std::fmod(angle, 360), prize.Value == 4 ? 216 : 72);
        heavyWins += prize.Value == 4;
    }
    // Number 4 holds 3 of the total weight 1 + 3 + 4 = 8, which is 375 in 1000 spins.
    EXPECT_NEAR(heavyWins, 375, 50);
}

} // namespace
