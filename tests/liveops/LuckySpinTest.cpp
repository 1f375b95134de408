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
    EXPECT_EQ(LuckySpin::GetTimeToFreeSpin(), 23h);
}

TEST_F(LuckySpinTest, TheWheelStopsOnAPrizeDrawnByWeight) {
    LoadScene([](SceneBuilder& scene) { scene.Add<Spinner>(0.01f); });
    Spinner& spinner = *Find<Spinner>();
    float angle = 0;
    spinner.OnTurned.Subscribe(&spinner, [&](float turned) { angle = turned; });
    EXPECT_FALSE(spinner.Spin({}));
    EXPECT_FALSE(spinner.Spin({{0, {}}, {-1, {}}}));

    const std::vector<WeightedSpin> prizes{{0, {}}, {1, {}}, {0, {}}, {3, {}}};
    int heavyWins = 0;
    for (int spin = 0; spin < 1000; ++spin) {
        const int weight = spinner.Spin(prizes).value().Weight;
        ASSERT_FALSE(spinner.Spin(prizes));
        ASSERT_TRUE(StepUntil([&] { return !spinner.IsSpinning(); }));
        ASSERT_GE(angle, 720);
        ASSERT_EQ(std::fmod(angle, 360), weight == 3 ? 270 : 90);
        heavyWins += weight == 3;
    }
    EXPECT_NEAR(heavyWins, 750, 50);
}

} // namespace
