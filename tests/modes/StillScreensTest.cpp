#include "engine/Engine.h"
#include "engine/quick/AmbientClock.h"
#include "engine/quick/FlatLayer.h"
#include "engine/quick/QuickDisplay.h"
#include "support/Pictures.h"
#include "support/SessionTest.h"

#include <QCoreApplication>

namespace {

class StillScreensTest : public ScreenTest {
protected:
    /// In how many frames a second something on screen changes while nobody touches it; each is drawn, as a window
    /// would draw it.
    double ChangesASecondLeftAlone() {
        constexpr int kFrames = 3 * Time::kFramesPerSecond;
        WaitSeconds(2);
        QuickDisplay& display = GetDriver().Display();
        int changed = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            Step();
            changed += display.HasChangesToDraw();
            Draw();
        }
        return static_cast<double>(changed) * Time::kFramesPerSecond / kFrames;
    }

    /// How often a second a window left alone wakes, as the run loop sleeps: up to the idle clock's next tick or the
    /// end of the first timed wait before it.
    double WakesASecondLeftAlone() {
        constexpr int kFrames = 3 * Time::kFramesPerSecond;
        WaitSeconds(2);
        const QuickDisplay& display = GetDriver().Display();
        int wakes = 0;
        for (int frame = 0; frame < kFrames; ++wakes) {
            const int sleep = Engine::Current().FramesWithoutEvents(display.FramesToNextIdleTick());
            Step(sleep);
            Draw();
            frame += sleep;
        }
        return static_cast<double>(wakes) * Time::kFramesPerSecond / kFrames;
    }

    /// The menu, once the player has closed the offer and the day's reward that greet them.
    void EnterMenu() {
        LaunchGame({.AccountFile = VeteranFile()});
        EnterMenuPastTheOffer();
        Drive("until claimDaily\ntap close");
    }

    void Draw() {
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&GetDriver().Display().Window(), &draw);
    }
};

// Whatever idles on screen moves on the ticks of one slow clock, so that a screen that waits for the player is not
// drawn again sixty times a second. One thing left on a clock of its own would be, and a routine's timer that ends
// between the ticks wakes the window for a frame that it does not draw.
TEST_F(StillScreensTest, AWaitingMenuOrBattleChangesOnlyOnTheIdleClocksTicks) {
    EnterMenu();
    // The ticks, and now and then a tile's motes that come or go, or a counter that settles a frame later.
    const double allowed = AmbientClock::kTicksPerSecond * 1.5;
    EXPECT_LE(ChangesASecondLeftAlone(), allowed) << "the main menu";
    EXPECT_LE(WakesASecondLeftAlone(), allowed) << "the main menu";
    Drive("stage 5\nuntil endTurn");
    EXPECT_LE(ChangesASecondLeftAlone(), allowed) << "a battle on the player's turn";
    // The ticks, and now and then a tile's motes.
    EXPECT_LE(WakesASecondLeftAlone(), AmbientClock::kTicksPerSecond * 1.2) << "a battle on the player's turn";
}

// The offer and the day's reward that greet a returning player stand open until closed; what turns and counts down on
// them, and the greeting that waits behind the first, move on the ticks as well.
TEST_F(StillScreensTest, AGreetingLeftOpenChangesOnlyOnTheIdleClocksTicks) {
    LaunchGame({.AccountFile = VeteranFile()});
    Drive("until scene MainMenu\nwait 0.1\nuntil close");
    const double allowed = AmbientClock::kTicksPerSecond * 1.5;
    EXPECT_LE(ChangesASecondLeftAlone(), allowed) << "the offer";
    EXPECT_LE(WakesASecondLeftAlone(), allowed) << "the offer";
    Drive("decline\nuntil claimDaily");
    EXPECT_LE(ChangesASecondLeftAlone(), allowed) << "the day's reward that follows";
    EXPECT_LE(WakesASecondLeftAlone(), allowed) << "the day's reward that follows";
}

// The renderer walks every node on screen in each drawing: none is left to it of what nobody sees, neither the views
// that the menu and the battle hide nor the tiles behind the ground's picture.
TEST_F(StillScreensTest, AWaitingMenuOrBattleLeavesTheRendererNothingUnseenToWalk) {
    EnterMenu();
    QQuickWindow& window = GetDriver().Display().Window();
    WaitSeconds(2);
    Draw();
    EXPECT_THAT(ItemsWalkedUnseen(window), testing::IsEmpty()) << "the main menu";
    Drive("stage 5\nuntil endTurn");
    // The ground is drawn into its picture once it has rested a second on screen.
    const FlatLayer& ground = *GetDriver().Display().Canvas().findChild<FlatLayer*>();
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond && !ground.IsShowingPicture(); ++frame) {
        Step();
        Draw();
    }
    ASSERT_TRUE(ground.IsShowingPicture());
    Draw();
    EXPECT_THAT(ItemsWalkedUnseen(window), testing::IsEmpty()) << "a battle on the player's turn";
}

// The frame that ends on a tick is drawn with what the tick moved, and the window may sleep up to the next tick at
// once; anything else not yet drawn keeps it awake.
TEST_F(StillScreensTest, AScreenThatOnlyTheTickMovedRestsUntilTheNextTick) {
    EnterMenu();
    WaitSeconds(2);
    QuickDisplay& display = GetDriver().Display();
    // Up to a frame before a tick, with everything drawn.
    for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
        Step();
        Draw();
        if (display.FramesToNextIdleTick() == 1 && !display.HasChangesToDraw())
            break;
    }
    ASSERT_FALSE(display.HasChangesToDraw());
    Step();
    EXPECT_TRUE(display.HasChangesToDraw()) << "the menu's hero breathes on the tick";
    EXPECT_TRUE(display.IsResting());
    Step();
    EXPECT_FALSE(display.IsResting()) << "the tick's changes are still not drawn a frame later";
    Draw();
    EXPECT_TRUE(display.IsResting());
}

} // namespace
