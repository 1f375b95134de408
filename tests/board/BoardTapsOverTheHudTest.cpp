/*
 * Drives raw touches through a full battle screen to check that the interface shields the board
 * below it. Both tests start a finger on a free tile beside the hero and end it over a HUD
 * element, one looking for an unwanted move and the other for an unwanted long tap. Each also
 * makes the gesture that should work, so that silence can't pass for success.
 */
#include "board/grid/HexMap.h"
#include "board/taps/TargetLongTap.h"
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "support/BattleTest.h"

namespace {

/// A stage's battle, with its HUD over the board.
class BoardTapsOverTheHudTest : public BattleScreenTest {
protected:
    // Returns a reference, so finding nothing has to throw. The tile must be free and of kind 0,
    // which lets the closing tap of the first test walk onto it.
    static Hex& FreeNeighbour() {
        for (Hex* hex : Find<HexMapCreator>()->GetHexMap().GetNeighbours(*Hero().GetHex())) {
            if (hex->IsFree() && hex->Data().Id == 0)
                return *hex;
        }
        throw std::logic_error("the hero has no free plain tile beside it");
    }
};

} // namespace

TEST_F(BoardTapsOverTheHudTest, ATouchThatBeginsOnTheBoardAndEndsOverTheInterfaceIsNoTap) {
    LogInWithAllManagers();
    EnterStage(1);
    AwaitMyTurn();
    const std::string start = Hero().GetHexId();
    const Hex* neighbour = &FreeNeighbour();

    // A button, and a tracker that takes no taps of its own.
    for (const char* element : {"endTurn", "hpTracker"}) {
        // A fresh recorder in each pass makes each element produce its own log line.
        const Log::Recorder log;
        const Vec2 from = GetDriver().Await("hex " + neighbour->GetID());
        const Vec2 over = GetDriver().Await(element);
        GetDriver().Touch(0, TouchPhase::Began, from);
        GetDriver().Touch(0, TouchPhase::Moved, over);
        GetDriver().Touch(0, TouchPhase::Ended, over);
        WaitSeconds(1.5f);
        EXPECT_EQ(Hero().GetHexId(), start) << element;
        EXPECT_TRUE(Match().IsTurnOf(Hero().GetId())) << "the button took no part of it";
        EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("[HexTap] Hit UI"))) << element;
    }

    // The same tile and the same wait, but with a plain tap: the hero does move, so the tile was
    // walkable all along.
    Drive("tap hex " + neighbour->GetID() + "\nwait 1.5");
    EXPECT_EQ(Hero().GetHexId(), neighbour->GetID());
}

TEST_F(BoardTapsOverTheHudTest, AFingerHeldStillOverAButtonIsNoLongTap) {
    LogInWithAllManagers();
    EnterStage(1);
    AwaitMyTurn();
    Tracked listener;
    int held = 0;
    Find<TargetLongTap>()->OnTargetLongTapped.Subscribe(&listener, [&](SceneObject&) { ++held; });
    const Vec2 tile = GetDriver().Await("hex " + FreeNeighbour().GetID());
    const Vec2 button = GetDriver().Await("endTurn");
    // Returns the long taps counted during one hold and sets the count back to zero, so that the
    // two calls don't add up. The shift of two units shows that a slight movement still counts as
    // holding still.
    const auto holdAt = [&](Vec2 end) {
        GetDriver().Touch(0, TouchPhase::Began, tile);
        GetDriver().Touch(0, TouchPhase::Moved, end);
        WaitSeconds(1);
        GetDriver().Touch(0, TouchPhase::Ended, end);
        WaitSeconds(0.2f);
        return std::exchange(held, 0);
    };
    EXPECT_EQ(holdAt(tile + Vec2{2, 0}), 1);
    EXPECT_EQ(holdAt(button), 0);
}
