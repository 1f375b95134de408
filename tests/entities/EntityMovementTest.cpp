/*
 * Moves a hero over the board by walking and by teleport, and checks where it ends, what it pays
 * and which tiles count as occupied. A walk runs in two stages, a search for a path and then the
 * movement itself, so the tests step the world until both are over. A teleport drops a pending
 * search and takes effect on the next frame. Random placement is tested on the same two fighters.
 */
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/movement/EntityPositionModifier.h"
#include "match/referee/SingleplayerMatchState.h"
#include "support/BoardTest.h"

namespace {

class EntityMovementTest : public BoardTest {
protected:
    EntityMovementTest() {
        LoadBoard();
        m_Hero = &PlaceHero("0,0");
        m_Enemy = &PlaceDummy("7,5");
        m_Movement = m_Hero->GetMovement();
        StartMatch();
    }

    // Waits for the search as well as the steps, because between the request and the first step
    // the hero is not moving yet and a check of that alone would pass too early.
    void FinishWalk() {
        ASSERT_TRUE(StepUntil([&] { return !m_Movement->IsRequestingPathJob() && !m_Movement->IsMoving(); }));
        WaitSeconds(0.1f);
    }

    Ref<IEntity> m_Hero, m_Enemy;
    Ref<IEntityMovement> m_Movement;
};

TEST_F(EntityMovementTest, AWalkGoesAsFarAsTheMovePoints) {
    m_Movement->SetPosition(At("3,0"));
    // A second request while the first is pending is ignored. The hero has 2 move points, so of
    // the three steps to 3,0 it makes two and stops at 2,0, and its old tile is freed.
    m_Movement->SetPosition(At("0,1"));
    FinishWalk();

    EXPECT_EQ(m_Hero->GetHexId(), "2,0");
    EXPECT_EQ(m_Hero->GetCurrentMP(), 0);
    EXPECT_EQ(m_Hero->Object().Position(), Board().GetCenterPosition(At("2,0")));
    EXPECT_EQ(Ids(Board().GetHexMap().GetHexes([](const Hex& hex) { return hex.IsManned; })), "2,0 7,5");
}

TEST_F(EntityMovementTest, AWalkStopsBeforeSomebodyAndFacesItsWay) {
    EXPECT_FALSE(m_Enemy->GetMovement()->IsFacingRight());
    m_Movement->TeleportTo(At("4,0"));
    // The jump happens on the next frame, so the walk must not be asked for before this step.
    Step();
    PlaceDummy("2,0");
    // With move points to spare, it is the dummy on the target that ends the walk, one tile short.
    m_Hero->IncreaseMP(200);
    m_Movement->SetPosition(At("2,0"));
    FinishWalk();

    EXPECT_EQ(m_Hero->GetHexId(), "3,0");
    EXPECT_FALSE(m_Movement->IsFacingRight());
}

TEST_F(EntityMovementTest, TheRefillAtTheEndOfATurnBuysNoMoreSteps) {
    m_Movement->SetPosition(At("6,0"));
    // The turn has to end while the hero is under way, so that the refill comes in the middle of a
    // walk.
    ASSERT_TRUE(StepUntil([&] { return m_Movement->IsMoving(); }));
    Match().AddAction(m_Enemy.Get(), SyncedAction::AbilityLaunch);
    Match().SetNextTurn();
    FinishWalk();
    // The walk was cut after one step, at 1,0. This new request outside the hero's turn moves
    // nothing, and the 2 refilled points stay unspent.
    m_Movement->SetPosition(At("6,0"));
    FinishWalk();

    EXPECT_EQ(m_Hero->GetHexId(), "1,0");
    EXPECT_EQ(m_Hero->GetCurrentMP(), 2);
}

TEST_F(EntityMovementTest, ATeleportEndsTheSearchForAPath) {
    m_Movement->SetPosition(At("2,0"));
    m_Movement->TeleportTo(At("4,4"));
    EXPECT_FALSE(m_Movement->IsRequestingPathJob());
    EXPECT_EQ(m_Hero->Object().Position(), Board().GetCenterPosition(At("0,0"))) << "it jumps on the next frame";
    Step();
    EXPECT_EQ(m_Hero->Object().Position(), Board().GetCenterPosition(At("4,4")));
    // Leaves time for the dropped path to start after all, which would carry the hero away from
    // 4,4.
    WaitSeconds(1);
    EXPECT_EQ(m_Hero->GetHexId(), "4,4");

    m_Movement->SetPosition(At("5,4"));
    FinishWalk();
    EXPECT_EQ(m_Hero->GetHexId(), "5,4");
}

TEST_F(EntityMovementTest, RandomTeleportsRespectPreferencesAndRestrictions) {
    using namespace EntityPositionModifier;
    // Makes 4,4 the one tile of its type, so that a preference for that type has a single possible
    // answer.
    At("4,4").SetData(HexDataTypes::Get().GetHexType(HexDataTypes::VoidHexId));

    // With every tile restricted there is nowhere to go, and the result is null. The next call
    // restricts nothing and prefers the type of 4,4.
    EXPECT_EQ(RandomizeEntityPosition(*m_Hero, Board().GetHexMap().GetHexes()), nullptr);
    EXPECT_EQ(RandomizeEntityPosition(*m_Hero, {}, HexDataTypes::VoidHexId), &At("4,4"));
    // The id passed names the fighter that stays put: the hero keeps 4,4 while the enemy is moved.
    RandomizeEntityPositions(m_Hero->GetId(), false);
    EXPECT_EQ(m_Hero->GetHexId(), "4,4");
    EXPECT_NE(m_Enemy->GetHexId(), "7,5");
}

} // namespace
