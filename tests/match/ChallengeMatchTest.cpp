/*
 * Plays quick challenges from launch to verdict and checks what a win, a repeated win, a loss and
 * a restart do to rewards, experience, tickets and the stored record. The match tests log in,
 * launch through Challenge, which waits for the match to begin, and read the rewards after the
 * verdict. The last two play no match and check how a record is parsed and how levels unlock
 * opponents.
 */
#include "board/view/HexMapCreator.h"
#include "engine/scene/Scenes.h"
#include "foundation/input/InputState.h"
#include "hud/menu/MatchExitUI.h"
#include "match/finish/MatchFinish.h"
#include "match/flow/MatchManager.h"
#include "modes/challenge/QuickChallenge.h"
#include "rewards/currency/Tickets.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "support/ModeMatchTest.h"

namespace {

class ChallengeMatchTest : public ModeMatchTest {
protected:
    void Challenge(int opponent, Difficulty difficulty) {
        Find<QuickChallenge>()->Launch(ChallengeCatalog::Get().Opponents.at(opponent), difficulty);
        AwaitNextMatch();
    }

    // Matches by icon, so any reward that shares the icon of the quest's prize counts as the
    // prize.
    static bool HasWonPrize(Difficulty difficulty) {
        const std::string prize = ChallengeCatalog::Get().GetQuest(difficulty)->Reward->GetIcon();
        return std::ranges::count(Find<MatchFinish>()->MatchRewards, prize, &ObtainableItem::GetIcon) > 0;
    }
};

TEST_F(ChallengeMatchTest, GivesTheQuestsPrizeForTheFirstWinOnly) {
    LogInVeteran();
    for (const bool isFirst : {true, false}) {
        Challenge(2, Difficulty::Nightmare);
        ASSERT_EQ(Enemies().size(), 3);
        EXPECT_TRUE(Enemies().back()->IsOnHex(*Find<HexMapCreator>()->GetSpawnHex(3, false)));
        // The second win is also the harder case: the hero falls with the enemies, and the verdict
        // must still be a win.
        isFirst ? KillEnemies() : KillEverybody();
        EXPECT_TRUE(AwaitVerdict());
        EXPECT_EQ(HasWonPrize(Difficulty::Nightmare), isFirst);
        // The server counts a challenge won sooner after the last than a challenge can be played as no win.
        Time::ShiftWallClock(std::chrono::seconds(20));
    }
    // Both wins pay 150 experience, though the prize comes once and the record keeps a single
    // entry.
    ExpectExperienceGained(2 * 150);
    EXPECT_EQ(Stored()["ReadOnlyData"]["challenge"], "2x2z_");
}

TEST_F(ChallengeMatchTest, NextStageOutsideTheAdventureOnlyHandsTheBoardBack) {
    LogInVeteran();
    Challenge(0, Difficulty::Normal);
    MatchExitUI& menu = *Find<MatchExitUI>();
    menu.OpenExitConfirmPanelClick(true);
    ASSERT_TRUE(InputState::IsLocked());
    menu.ConfirmNextStageClick();
    EXPECT_FALSE(InputState::IsLocked());
    EXPECT_EQ(Scenes::ActiveName(), "Game_QuickChallenge");
}

TEST_F(ChallengeMatchTest, GivesNothingForALoss) {
    LogInVeteran();
    Challenge(0, Difficulty::Hard);
    Kill(Hero());
    EXPECT_FALSE(AwaitVerdict());
    EXPECT_TRUE(Find<MatchFinish>()->MatchRewards.empty());
    EXPECT_EQ(Find<QuickChallenge>()->GetBackendQuestsString(), "");
    ExpectExperienceGained(0);
}

TEST_F(ChallengeMatchTest, ARestartPaysATicketAndGoesThroughTheLoadingScene) {
    LogInVeteran({{"ReadOnlyData", {{"tickets", 5}}}});
    Challenge(1, Difficulty::Hard);
    // Read after the launch, so that the difference below is the restart's cost alone.
    const int tickets = Find<Tickets>()->CurrentTickets;
    Find<MatchManager>()->Restart();
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "SceneLoader"; }));
    AwaitNextMatch();
    EXPECT_EQ(Scenes::ActiveName(), "Game_QuickChallenge");
    EXPECT_EQ(Find<Tickets>()->CurrentTickets, tickets - QuickChallenge::TicketCost);
    EXPECT_EQ(Enemies().size(), 2);
}

TEST_F(ChallengeMatchTest, ReadsADamagedRecordWithoutLosingItsQuests) {
    // Of the pieces between underscores, "7", "ax2z" and "4x" are dropped, and the two for
    // opponent 0, "0x1z" and "0x1z2z", merge into one.
    LogInVeteran({{"ReadOnlyData", {{"challenge", "0x1z_7_ax2z_3x5z_0x1z2z_4x"}}}});
    EXPECT_EQ(Find<QuickChallenge>()->GetBackendQuestsString(), "0x1z2z_3x5z_");
}

TEST_F(ChallengeMatchTest, PointsAtTheLastOpponentWhomTheLevelUnlocks) {
    for (const auto& [level, id] : std::map<int, int>{{1, 0}, {13, 1}, {17, 1}, {18, 2}, {100, 7}})
        EXPECT_EQ(ChallengeCatalog::Get().GetLastUnlocked(level).Id, id) << level;
}

} // namespace
