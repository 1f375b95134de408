/*
 * Tests the advice a player gets, first as bare decisions of `SkillAdvisor` on small boards and
 * then as the finger and texts on the screen. The board tests place a hero and an enemy, set the
 * points left and read one hint. The screen tests enter real stages and wait for the player's turn
 * before they look.
 */
#include "foundation/text/SpriteAssetUtility.h"
#include "hud/skillbar/SkillItemUI.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/AdventureAccounts.h"
#include "support/BattleTest.h"
#include "support/BoardTest.h"
#include "tutorial/hints/SkillAdvisor.h"
#include "tutorial/pointer/PointerFinger.h"

#include <fmt/format.h>

namespace {

constexpr int kPunch = 2;
constexpr int kAmbush = 17;
constexpr int kMend = 40;
constexpr int kFireball = 74;

// A skill button comes before a tile, and a hint with neither means ending the turn.
std::string Describe(const AssistHint& hint) {
    return hint.SkillButton ? hint.SkillButton->Name : hint.Tile ? hint.Tile->GetID() : "end turn";
}

using SkillAdvisorTest = BoardTest;

TEST_F(SkillAdvisorTest, PointsAtTheMostUsefulAction) {
    // Each row is a board of one line, so its second sign is tile "1,0". Beside an enemy, 100 AP
    // give Fireball, 30 give Punch and 20 nothing. With the enemy at "7,0" the advice is a step
    // towards it, as far as 2 MP reach.
    const struct {
        const char* Row;
        const char* EnemyAt;
        int HP, AP, MP;
        const char* Advice;
    } cases[] = {
        {". . . . . . . .", "1,0", 30, 100, 2, "Fireball"}, // The dearest attack.
        {". . . . . . . .", "1,0", 29, 100, 2, "Mend"},     {". . . . . . . .", "1,0", 30, 30, 2, "Punch"},
        {". . . . . . . .", "1,0", 30, 20, 2, "end turn"},  {". . . . . . . .", "7,0", 30, 100, 2, "2,0"},
        {". . ~ . . . . .", "7,0", 30, 100, 2, "1,0"}, // The water is too dear, and nothing beyond it can be reached.
        {". . . # . . . .", "7,0", 30, 100, 2, "2,0"},      {". . . . . . . .", "7,0", 30, 100, 0, "end turn"},
        {". # . . . . . .", "7,0", 30, 100, 2, "Ambush"}, // Walled in.
    };
    for (const auto& [row, enemyAt, hp, ap, mp, advice] : cases) {
        LoadBoard({row});
        // `hp` is the hero's maximum, so the rows with 30 and 29 differ in a plain number of
        // hitpoints and not in a share lost. The hero is placed before the dummy because
        // `StartMatch` waits for the first fighter placed.
        IEntity& hero = PlaceHero("0,0", {kPunch, kFireball, kMend, kAmbush}, hp);
        PlaceDummy(enemyAt);
        StartMatch();
        // Set once the hero is on turn, so that the start of the match cannot change the points
        // under test.
        hero.SetAP(ap);
        hero.SetMP(mp);
        const AssistHint hint = SkillAdvisor(hero).Advise();
        EXPECT_EQ(Describe(hint), advice) << fmt::format("{} {} {} {}", row, hp, ap, mp);
        if (!hint.SkillButton && !hint.Tile)
            EXPECT_EQ(hint.Text, "End your turn to restore " + SpriteAssetUtility::GetIcon(AssetStatIcon::MP) +
                                     " and " + SpriteAssetUtility::GetIcon(AssetStatIcon::AP));
    }
}

TEST_F(SkillAdvisorTest, AnAimedSkillLeadsToItsTargetOrBackToItsButton) {
    LoadBoard({". . . . ."});
    IEntity& hero = PlaceHero("0,0", {kPunch, kFireball, kAmbush});
    PlaceDummy("3,0");
    StartMatch();
    // From "0,0" Fireball can be aimed at the enemy on "3,0", Punch falls short and leads back to
    // its button, and Ambush is pointed at the tile beside the hero.
    for (const auto& [id, advice] : {std::pair{kFireball, "3,0"}, {kPunch, "Punch"}, {kAmbush, "1,0"}})
        EXPECT_EQ(Describe(SkillAdvisor(hero).AdviseTarget(SkillCatalog::Instance().Get(id))), advice);
}

class HintsTest : public BattleScreenTest {
protected:
    void SetUp() override { LogInWithAllManagers(Adventurer(WonStages(8))); }

    bool IsHelpedIn(int stageId, Difficulty difficulty = Difficulty::Normal) {
        EnterStage(stageId, difficulty);
        AwaitMyTurn();
        // Gives the finger time to appear; without the wait, a false answer could mean that it was
        // merely not there yet.
        WaitSeconds(1);
        return Find<PointerFinger>()->GetTarget().has_value();
    }
};

TEST_F(HintsTest, OnlyTheFirstThreeStagesOnNormalAreHelpedUntilThePlayerDeclines) {
    // Stage ids count from 0, so 3 is the fourth stage and 2 the last one helped. The refusal
    // comes last, since it carries over to the stages entered after it.
    EXPECT_FALSE(IsHelpedIn(3));
    EXPECT_FALSE(IsHelpedIn(0, Difficulty::Hard));
    EXPECT_TRUE(IsHelpedIn(2));
    Drive("tap dismissHints\ntap confirm\ntap skill74\nwait 1");
    EXPECT_FALSE(Find<PointerFinger>()->GetTarget());
    EXPECT_FALSE(IsHelpedIn(0));
}

TEST_F(HintsTest, AnInspectedSkillIsPointedAtToBeCancelled) {
    EnterStage(2);
    AwaitMyTurn();
    WaitSeconds(1);
    MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    const ScriptableSkill& skill = *casting.GetTrackedPlayer()->GetSkills().back();
    // Shows that the text looked for below comes from inspecting the skill and was not there
    // before.
    ASSERT_FALSE(Sees("\"click to cancel\""));

    casting.ActivateInspectMode(skill);
    WaitSeconds(0.5f);
    EXPECT_TRUE(Sees("\"The skill can't reach any target(s), click to cancel\""));
    const std::optional<Rect> pointed = Find<PointerFinger>()->GetTarget();
    ASSERT_TRUE(pointed);
    // The finger must point at the button of the inspected skill itself. A button that is not
    // found gives an empty value, which fails the comparison too.
    EXPECT_EQ(GetDriver().Find(SkillItemUI::GetWidgetName(skill)), pointed->Centre());
}

TEST_F(HintsTest, AnAimedSkillsHintStaysThroughItsCast) {
    EnterStage(2);
    AwaitMyTurn();
    // Stops at the hint to press the target, follows that one hint to start the cast, and looks
    // again 0.3 seconds later, before the cast is over.
    Drive("follow until \"by pressing the target\"\nfollow 1\nwait 0.3");
    EXPECT_TRUE(Sees("\"by pressing the target\"")) << "the cast is still under way";
}

TEST_F(HintsTest, TheHeroRemarksOnASkillOnceFromItsStageOn) {
    const auto remarksIn = [&](int stageId) {
        EnterStage(stageId);
        AwaitMyTurn();
        Drive("tap skill2\nwait 0.5");
        return Sees("\"four in one turn\"");
    };
    // The order matters: using the skill in stage 2 must not use up the remark, which stage 3 then
    // shows once and a second visit does not repeat.
    EXPECT_FALSE(remarksIn(2));
    EXPECT_TRUE(remarksIn(3));
    EXPECT_FALSE(remarksIn(3));
}

} // namespace
