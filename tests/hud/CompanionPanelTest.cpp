/*
 * Plays a real stage through simulated taps to check how the companion panel counts down waits,
 * keeps one selection and drops a companion once it is summoned. The fixture logs in, sets two
 * companions and waits for the hero's turn. The tests then advance by whole rounds, comparing what
 * is on screen with the state held by the panel.
 */
#include "board/view/HexMapCreator.h"
#include "foundation/popups/TimedPopupUI.h"
#include "hero/companions/CompanionsData.h"
#include "hud/companions/MatchCompanionsUI.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BattleTest.h"

namespace {

/// Waits one round before it can be summoned.
constexpr int kSquire = 1;
/// Waits two rounds.
constexpr int kBulwark = 7;

/// The veteran in the third stage, with two companions that wait one and two rounds.
class CompanionPanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LogInWithAllManagers();
        // The companions are replaced before the stage is entered, so that the panel is read with
        // exactly these two and their waits in the match.
        Find<CompanionsData>()->ReplaceCompanions({kSquire, kBulwark});
        EnterStage(3);
        AwaitMyTurn();
    }

    static MatchCompanionsUI& Panel() { return *Find<MatchCompanionsUI>(); }
    // Returns a reference into the companion data, so tests can compare its address with the
    // pointer that the panel reports as active.
    static const Companion& Kind(int number) {
        return *Find<CompanionsData>()->GetCompanionData("companion_" + std::to_string(number))->Companion;
    }
    // The item is dereferenced unchecked, so ask only for a companion still in the panel. After a
    // summon, GetItem returns null.
    static int RoundsLeft(int number) { return Panel().GetItem(Kind(number))->RoundsLeft; }
    static bool IsActivated(int number) { return Panel().GetItem(Kind(number))->IsActivated; }

    /// Ends the hero's turn, checks that the panel is gone while the others play, and steps to the hero's next turn.
    void PlayRound() {
        Drive("tap endTurn\nuntil \"ENEMY'S TURN\"");
        EXPECT_FALSE(Sees("companion1"));
        EXPECT_FALSE(Panel().IsShown());
        Drive("until endTurn");
    }

    void ExpectRefusal(const std::string& tap) {
        const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>();
        // An earlier toast must be over first, or it would pass for the answer to this tap. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(StepUntil([&] { return !toasts->IsRunning(); }));
        Drive("tap " + tap);
        EXPECT_TRUE(toasts->IsRunning()) << tap;
        EXPECT_EQ(toasts->LastText(), "Can't use right now");
    }
};

TEST_F(CompanionPanelTest, EachCompanionCountsDownItsWaitAndCanBeSelectedOnlyOnceItIsOver) {
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(RoundsLeft(kSquire), 1);
    EXPECT_EQ(RoundsLeft(kBulwark), 2);
    EXPECT_TRUE(Sees("companion1Rounds"));
    ExpectRefusal("companion7");
    EXPECT_EQ(Panel().GetActiveCompanion(), nullptr);

    // One round takes the waits from 1 and 2 to 0 and 1, so only the first companion becomes
    // selectable.
    PlayRound();
    EXPECT_TRUE(Sees("companion1"));
    EXPECT_EQ(RoundsLeft(kSquire), 0);
    EXPECT_FALSE(Sees("companion1Rounds"));
    EXPECT_EQ(RoundsLeft(kBulwark), 1);
    Drive("tap companion1");
    EXPECT_EQ(Panel().GetActiveCompanion(), &Kind(kSquire));
    ExpectRefusal("companion7");
    EXPECT_TRUE(IsActivated(kSquire)) << "a refused tap leaves the selection";

    PlayRound();
    EXPECT_EQ(RoundsLeft(kBulwark), 0);
    EXPECT_TRUE(IsActivated(kSquire)) << "the selection outlasts the turn";
    // Selecting the second companion replaces the first; tapping the selected one again clears the
    // selection.
    Drive("tap companion7");
    EXPECT_EQ(Panel().GetActiveCompanion(), &Kind(kBulwark));
    EXPECT_FALSE(IsActivated(kSquire));
    EXPECT_TRUE(IsActivated(kBulwark));
    Drive("tap companion7");
    EXPECT_EQ(Panel().GetActiveCompanion(), nullptr);
    EXPECT_FALSE(IsActivated(kBulwark));
}

TEST_F(CompanionPanelTest, ACompanionsButtonOnTheSkillBarHeldAndLetGoIsNoTap) {
    const Ref<TimedPopupUI> toasts = Find<TimedPopupUI>();
    // With no toast running beforehand, one seen after the hold could only come from the hold.
    ASSERT_TRUE(StepUntil([&] { return !toasts->IsRunning(); }));
    Drive("hold skill600\nwait 0.2");
    EXPECT_FALSE(toasts->IsRunning()) << "a waiting companion is not refused";

    PlayRound();
    Drive("hold skill600\nwait 0.2");
    EXPECT_FALSE(Find<MatchPlayerSkills>()->IsTargetMode) << "a companion that is ready is not aimed";
    Drive("tap skill600");
    EXPECT_TRUE(Find<MatchPlayerSkills>()->IsTargetMode);
}

TEST_F(CompanionPanelTest, ACompanionSummonedFromTheSkillBarLeavesThePanel) {
    PlayRound();
    Drive("tap companion1");
    const HexMapCreator& board = *Find<HexMapCreator>();
    const auto around = board.GetHexMap().GetNeighbours(*board.GetHex(Hero().GetHexId()));
    const auto free = std::ranges::find_if(around, [](const Hex* hex) { return hex->IsFree(); });
    ASSERT_NE(free, around.end());
    // The first tap starts aiming and the second picks the free neighbouring tile as the target;
    // the wait gives the summon time to finish before the panel is read.
    Drive("tap skill600\ntap hex " + (*free)->GetID() + "\nwait 2");
    EXPECT_EQ(Panel().GetItem(Kind(kSquire)), nullptr);
    EXPECT_EQ(Panel().GetActiveCompanion(), nullptr);
    EXPECT_NE(Panel().GetItem(Kind(kBulwark)), nullptr);
    EXPECT_TRUE(Sees("companion7"));
    EXPECT_FALSE(Sees("companion1"));
}

} // namespace
