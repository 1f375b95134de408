/*
 * Plays adventure matches from entering a stage to their end and checks what each outcome leaves
 * in the account, in the currencies and in the reports to the achievements. SetUp logs in a
 * veteran without adventure progress and notes the experience, against which gains are measured. A
 * typical test enters a stage, waits for the hero's turn, then wins, surrenders or strikes a
 * single creature. The order matters: creatures that join by chance have theirs set after the
 * stage has loaded and before the turn is awaited.
 */
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "foundation/input/InputState.h"
#include "foundation/popups/TimedPopupUI.h"
#include "hud/menu/MatchExitUI.h"
#include "liveops/levels/Levels.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "match/achievements/MatchAchievements.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/bounties/MatchTreasureGoblin.h"
#include "match/finish/MatchFinish.h"
#include "match/flow/MatchManager.h"
#include "modes/adventure/Adventure.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/energy/GameEnergy.h"
#include "session/login/BackendAuthentication.h"
#include "support/BattleTest.h"

using testing::Contains;

namespace {

/// The first stage that is no tutorial.
constexpr int kStage = 3;

// Being Tracked lets the fixture itself own the subscriptions that the tests make.
class AdventureMatchTest : public BattleTest, public Tracked {
protected:
    void SetUp() override {
        nlohmann::json account = VeteranAccount();
        // Without stored progress on any difficulty, a win in these tests is a first win.
        for (const char* progress : {"adventure2", "adventure2_Hard", "adventure2_Nightmare"})
            account["ReadOnlyData"].erase(progress);
        // The goblin keeps away while the winter's event runs.
        account["UserData"]["seasonal_event"] = R"({"CompletedEvents": [2]})";
        LogInWithAllManagers(account);
        // Read after the login, which brings the account's experience.
        m_Experience = Find<Levels>()->Experience;
    }

    // Checks both the running game and the stored account, so a gain that reaches one of them
    // alone fails.
    void ExpectExperienceGained(int gain) {
        EXPECT_EQ(Find<Levels>()->Experience, m_Experience + gain);
        EXPECT_EQ(Stored()["Statistics"]["Experience"], m_Experience + gain);
    }

    /// Whoever joined last.
    static IEntity& Newcomer() { return *Match().GetAliveEntities().back(); }

    int m_Experience = 0;
};

TEST_F(AdventureMatchTest, AFirstWinStoresStarsExperienceAndRewardsAndTellsTheAchievements) {
    std::vector<AchievementUpdateData> reports;
    MatchAchievements::OnReported().Subscribe(this, [&](const auto& report) { reports.push_back(report); });
    EnterStage(kStage);
    AwaitMyTurn();
    WinMatch();

    ExpectExperienceGained(245);
    // Stage 3, won with 3 stars.
    EXPECT_EQ(Stored()["ReadOnlyData"]["adventure2"], "3x3_");
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    // The end of the match is reported first and the rolled loot second, and the checks below rely
    // on that order.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].Trigger, AchievementTrigger::OnRolledLoot);
    EXPECT_EQ(reports[1].LevelId, kStage);
    EXPECT_EQ(reports[1].Rewards, Find<MatchFinish>()->MatchRewards);
    EXPECT_THAT(reports[0].PassedRestrictions, Contains(AchievementRestriction::NoCompanions));
}

TEST_F(AdventureMatchTest, ASurrenderPaysATenthOnce) {
    EnterStage(kStage);
    AwaitMyTurn();
    Match().Surrender();
    // The second call must change nothing: paid twice, the 2 experience would be 4.
    Match().Surrender();
    AwaitResult();
    ExpectExperienceGained(2);
    EXPECT_EQ(Find<Adventure>()->GetLaunchedStageStars(), 0);
}

TEST_F(AdventureMatchTest, ASurrenderOnTheStartScreenReportsTheLossAndLeavesWithNoRewards) {
    std::vector<AchievementUpdateData> reports;
    MatchAchievements::OnReported().Subscribe(this, [&](const auto& report) { reports.push_back(report); });
    std::vector<int> gold;
    Find<PlayerCurrency>()->OnCurrencyUpdated.Subscribe(this, [&](int balance, CurrencyType type) {
        if (type == CurrencyType::Soft)
            gold.push_back(balance);
    });
    const int before = Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft);
    EnterStage(kStage);
    // No turn is awaited after entering, so the match is still on its start screen when the
    // surrender is confirmed.
    Find<MatchExitUI>()->ConfirmSurrenderClick();
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    // The loss's experience, reported to the backend, as for a surrender during the match.
    ExpectExperienceGained(2);
    // The goblin's purse, empty, is paid out all the same.
    EXPECT_EQ(gold, std::vector{before});
    // A single report, for the end of the match. With no rewards there is none for rolled loot.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Trigger, AchievementTrigger::OnMatchEnded);
    EXPECT_FALSE(reports[0].IsWin);
    EXPECT_EQ(reports[0].LevelId, kStage);
}

TEST_F(AdventureMatchTest, ATeamMissionIsLostWithTheAlly) {
    const auto& regions = Find<Adventure>()->Regions();
    // Takes the first stage of the first team region. The search result is used unchecked, so the
    // regions must include one.
    EnterStage(std::ranges::find(regions, RegionType::Team, &AdventureRegionData::GetRegionType)->Stages.front().ID);
    // The ally is the last to have joined at this point. It is picked now because a later arrival
    // would take its place at the back.
    IEntity& ally = Newcomer();
    AwaitMyTurn();
    WaitSeconds(1.5f);
    EXPECT_TRUE(Prefs::Has("mguide_4"));
    // The death of an enemy leaves the match running, so it is the ally's death that ends it.
    Kill(*Match().GetRandomEnemyEntity());
    EXPECT_FALSE(Match().IsMatchOver());
    Kill(ally);
    EXPECT_TRUE(Match().IsMatchOver());
}

TEST_F(AdventureMatchTest, TheFirstTwoStagesOnNormalOfferNoRestartWonOrNot) {
    // Stage and difficulty decide together: stage 1 has no restart on normal but has one on hard.
    for (const auto& [stage, difficulty, isOffered] :
         {std::tuple{0, Difficulty::Normal, false}, std::tuple{1, Difficulty::Normal, false},
          std::tuple{1, Difficulty::Hard, true}, std::tuple{2, Difficulty::Normal, true}}) {
        EnterStage(stage, difficulty);
        EXPECT_EQ(Find<MatchManager>()->GetRestartFee().has_value(), isOffered) << stage;
    }
}

TEST_F(AdventureMatchTest, ARestartCostsEnergyAndIsRefusedWithout) {
    GameEnergy& energy = *Find<GameEnergy>();
    // Leaves exactly 9 energy: enough for one restart, after which the remaining 4 cannot pay for
    // another.
    energy.SubtractEnergy(energy.CurrentEnergy - 9);
    EnterStage(kStage);
    for (const bool isAffordable : {true, false}) {
        // The reference turns empty once its match is gone, which tells whether the scene was
        // really loaded again.
        const Ref<MatchState> before = &Match();
        Find<MatchExitUI>()->OpenExitConfirmPanelClick(true);
        Find<MatchExitUI>()->ConfirmRestartClick();
        Step(2);
        EXPECT_EQ(!before, isAffordable);
        EXPECT_EQ(energy.CurrentEnergy, 4);
    }
    // The refused restart leaves the menu open, and the board behind it locked.
    EXPECT_TRUE(InputState::IsLocked());
}

TEST_F(AdventureMatchTest, ARestartForTicketsIsRefusedWithout) {
    // Asks for one ticket as its fee and sets up no match, so the refusal can be tried in a scene
    // with nothing but the popup.
    class TicketedManager : public MatchManager {
        std::optional<EntryFee> GetRestartFee() const override { return EntryFee{EntryFee::Kind::Tickets, 1}; }
        void SetUpMatch() override {}
    };
    Find<Tickets>()->UseTickets(Find<Tickets>()->CurrentTickets);
    LoadScene([](SceneBuilder& scene) {
        scene.Add<TimedPopupUI>();
        scene.Add<TicketedManager>();
    });
    Find<MatchManager>()->Restart();
    EXPECT_EQ(Find<TimedPopupUI>()->LastText(), "Not enough tickets");
}

TEST_F(AdventureMatchTest, TheGoblinPaysForRealHitsEvenAfterALoss) {
    EnterStage(kStage);
    // Makes the goblin certain to come. The setting belongs to the loaded scene, so it has to be
    // made again for each match.
    Find<MatchTreasureGoblin>()->Chance = 1;
    AwaitMyTurn();
    const int gold = Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft);
    // The match can be won with the goblin still alive.
    EXPECT_FALSE(Newcomer().MustKill());

    IEntityHitpoints& goblin = *Newcomer().GetHitpoints();
    // Raised to make room for the large hit below.
    goblin.IncreaseMaxHP(500);
    goblin.IncreaseHP(-10, DamageType::Neutral);
    goblin.IncreaseHP(5, DamageType::Magical);
    for (const int damage : {15, 250})
        goblin.IncreaseHP({.Amount = -damage, .DamageType = DamageType::Physical, .IsPiercing = true});
    Match().Surrender();
    // The hits of 15 and 250 pay 22 and 300 gold. The neutral 10 and the healing of 5 add nothing,
    // and the surrender does not cancel the payment.
    EXPECT_EQ(Stored()["Currencies"]["SC"], gold + 22 + 300);
}

TEST_F(AdventureMatchTest, ASeasonalCreatureTakesTheGoblinsPlace) {
    // The payload as a later login would bring it, with the winter's event running.
    BackendAuthentication& login = *Find<BackendAuthentication>();
    // Changes the login's data in place. Raising the event afterwards makes its subscribers read
    // it, and only then is there an active event to fetch.
    const_cast<CombinedInfo&>(login.Info()).TitleData["seasonal_event"] = R"({"Id": 1, "EndDate": "2030-01-01"})";
    login.OnAuthenticated.Raise(login);
    const SeasonalEvent& event = *Find<SeasonalEvents>()->GetActiveEvent();
    // Whether the creature comes is left to chance, so up to 20 matches are tried. A hit on any
    // other newcomer leaves the value at 0 and the loop goes on.
    for (int attempt = 0; attempt < 20 && event.Value() == 0; ++attempt) {
        EnterStage(kStage);
        Find<MatchTreasureGoblin>()->Chance = 1;
        AwaitMyTurn();
        Newcomer().GetHitpoints()->IncreaseHP({.Amount = -7, .DamageType = DamageType::Magical, .IsPiercing = true});
    }
    EXPECT_EQ(event.Value(), 7);
    // The stage's enemies plus two, the hero and the creature, so no goblin has joined beside it.
    EXPECT_EQ(Match().GetAliveEntitiesCount(), Find<Adventure>()->GetLaunchedStage()->Enemies.size() + 2);
}

TEST_F(AdventureMatchTest, AutoPlayCarriesOverAndIsNotSwitchedOffByAStory) {
    Prefs::SetInt(MatchAutoPlay::TutorialKey, 1);
    EnterStage(kStage);
    AwaitMyTurn();
    Find<MatchAutoPlay>()->RefreshAutoPlayClick();

    EnterStage(kStage);
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    EXPECT_TRUE(Find<MatchAutoPlay>()->IsRunning());
    // Puts the match into the state of free play, from which the end of the story has to bring it
    // back to watching.
    Match().SetPlayState(MatchPlayState::Free);
    Find<MatchAutoPlay>()->OnAdventureScenarioFinished();
    EXPECT_EQ(Match().PlayState(), MatchPlayState::Spectator);
    EXPECT_TRUE(Find<MatchAutoPlay>()->IsRunning());
    // No one else makes a move here, so the match reaches its end only if auto play really fights.
    EXPECT_TRUE(StepUntil([] { return Match().IsMatchOver(); }, 600));
}

} // namespace
