#include "board/grid/HexMap.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "support/BattleTest.h"

namespace {

using BoardTapsOverTheHudTest = BattleScreenTest;

} // namespace

TEST_F(BoardTapsOverTheHudTest, ATouchThatBeginsOnTheBoardAndEndsOverAButtonIsNoTap) {
    LogInWithAllManagers();
    EnterStage(1);
    AwaitMyTurn();
    const std::string start = Hero().GetHexId();
    Hex* neighbour = nullptr;
    for (Hex* hex : Find<HexMapCreator>()->GetHexMap().GetNeighbours(*Hero().GetHex()))
        neighbour = neighbour || !hex->IsFree() ? neighbour : hex;
    ASSERT_TRUE(neighbour);

    const Log::Recorder log;
    const Vec2 from = GetDriver().Await("hex " + neighbour->GetID());
    const Vec2 button = GetDriver().Await("endTurn");
    GetDriver().Touch(0, TouchPhase::Began, from);
    GetDriver().Touch(0, TouchPhase::Moved, button);
    GetDriver().Touch(0, TouchPhase::Ended, button);
    WaitSeconds(1.5f);
    EXPECT_EQ(Hero().GetHexId(), start);
    EXPECT_TRUE(Match().IsTurnOf(Hero().GetId())) << "the button took no part of it";
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("[HexTap] Hit UI")));

    Drive("tap hex " + neighbour->GetID() + "\nwait 1.5");
    EXPECT_EQ(Hero().GetHexId(), neighbour->GetID());
}
