/*
 * Checks the minutes left on ad cooldowns, the events sent for play time and those sent for
 * purchases. A recording component in the scene receives the events and keeps each as one string.
 * Cooldowns are moved on by shifting the wall clock, play time by waiting.
 */
#include "session/services/AdCooldowns.h"
#include "session/services/CustomAnalytics.h"
#include "session/services/TimeTracker.h"
#include "support/GameTest.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

class RecordingAnalytics : public Component, public IAnalyticsService {
public:
    void Send(AnalyticsChannel, std::string_view eventName, const TextMap& values) override {
        // A value that is missing adds nothing: "timer" with time 1 becomes "timer1", while a
        // purchase event without revenue stays "purchase".
        Events.push_back(std::string(eventName) + FindText(values, "time").value_or("") +
                         FindText(values, "af_revenue").value_or(""));
    }

    std::vector<std::string> Events;
};

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene([](SceneBuilder& scene) {
            scene.Add<RecordingAnalytics>();
            scene.Add<TimeTracker>();
        });
    }

    static const std::vector<std::string>& Events() { return Find<RecordingAnalytics>()->Events; }
};

TEST_F(ServicesTest, ACooldownCountsWholeMinutes) {
    EXPECT_EQ(AdCooldowns::GetCooldownLeft(), 0);
    AdCooldowns::AddWatch(AdCooldowns::LastWatchKey);
    AdCooldowns::AddWatch(AdCooldowns::LuckySpinWatchKey);
    EXPECT_EQ(AdCooldowns::GetCooldownLeft(AdCooldowns::LuckySpinWatchKey), 10);
    Time::ShiftWallClock(14min + 59s);
    // Of 14:59 only 14 whole minutes count, which leaves 1 of 15.
    EXPECT_EQ(AdCooldowns::GetCooldownLeft(), 1);
    Time::ShiftWallClock(45min + 1s);
    // The two shifts make 60 minutes, and 15 - 60 = -45: the result is not held at zero.
    EXPECT_EQ(AdCooldowns::GetCooldownLeft(), -45);
}

TEST_F(ServicesTest, PlayTimeSkipsPausesCarriesOverAndEndsAfterAnHour) {
    WaitSeconds(90);
    Engine::Current().OnFocusChanged.Raise(false);
    WaitSeconds(600);
    Engine::Current().OnFocusChanged.Raise(true);
    // 90 + 20 = 110 seconds in focus, short of the second minute; the 600 out of focus add
    // nothing.
    WaitSeconds(20);
    EXPECT_THAT(Events(), ElementsAre("timer1"));

    Restart();
    // Builds a new recorder with an empty list. The 110 seconds carried over and the next 11 make
    // 121, just past the second minute.
    SetUp();
    WaitSeconds(11);
    EXPECT_THAT(Events(), ElementsAre("timer2"));
    // This comes to over 63 minutes, yet the last event is that of the 60th.
    WaitSeconds(3700);
    EXPECT_EQ(Events().back(), "timer60");
}

TEST_F(ServicesTest, OnlyTheFirstPurchaseMakesANewPayingUser) {
    CustomAnalytics::DispatchToPurchaseAnalytics({.LocalizedPrice = 4.99});
    CustomAnalytics::DispatchToPurchaseAnalytics({.LocalizedPrice = 50});
    EXPECT_THAT(Events(), ElementsAre("af_purchase4.99", "purchase", "unique_pu", "af_purchase50", "purchase"));
}

} // namespace
