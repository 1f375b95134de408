/*
 * Plays duels against the bot and checks what their result leaves behind: ratings, tokens, wins
 * and losses, and what survives a relaunch. BeginBotMatch stores the mode, loads the bot's scene
 * and waits for the player's turn; a test then ends the match by a kill, by leaving or by
 * relaunching. ExpectInStep compares the ratings and experience in the game with the server's
 * record. The token pool, the turn timer, the bounds of the leagues and the ages in the match
 * history are tested on their own.
 */
#include "contract/PvpMatchLog.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hud/menu/MatchExitUI.h"
#include "liveops/levels/Levels.h"
#include "liveops/membership/MembershipManager.h"
#include "match/timing/TurnDuration.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/history/PvpMatchLogsUI.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/tokens/PvpTokens.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "support/BattleTest.h"

#include <fmt/chrono.h>

namespace {

class RankedMatchTest : public BattleTest {
protected:
    void SetUp() override {
        nlohmann::json account = VeteranAccount();
        account["Statistics"]["Elo_Score"] = 1350;
        // Without a stored skill rating that mode starts from 1000, while classic stands at 1350.
        // The gap lets a test tell which of the two ratings was used.
        account["Statistics"].erase("Elo_Score_Skill");
        LogInWithAllManagers(account);
    }

    void Enter(const char* scene) {
        Scenes::Load(scene);
        AwaitScene(scene);
    }

    void AwaitScene(const char* scene) {
        ASSERT_TRUE(StepUntil([&] { return Scenes::ActiveName() == scene; }));
        // Ten more frames run once the scene is active, so the caller finds it past its first
        // frames.
        Step(10);
    }

    // Returns only when the player has the turn. From then on the match counts as begun, and
    // leaving it is a loss.
    void BeginBotMatch(GameMode mode) {
        RankedMatchData::SetLaunchedMode(mode);
        Enter(RankedScenes::BotMatch);
        AwaitMyTurn();
    }

    /// Expects the game to show what the server holds, and returns the server's statistics. The tokens are only shown
    /// as won: the wallet's copy is read again when the arena opens.
    nlohmann::json ExpectInStep() {
        // The server's record is read first and the game then gets five frames to catch up with
        // it. Statistics that the server changes during those frames are not in the returned copy.
        const nlohmann::json stored = Stored();
        Step(5);
        EXPECT_EQ(stored["Statistics"]["Elo_Score"], Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic));
        EXPECT_EQ(stored["Statistics"]["Elo_Score_Skill"], Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Skill));
        EXPECT_EQ(stored["Statistics"]["Experience"], Find<Levels>()->Experience);
        return stored["Statistics"];
    }
};

TEST_F(RankedMatchTest, BeatingABotOfTheClassicLeagueRaisesTheRatingOfTheModePlayed) {
    BeginBotMatch(GameMode::Multiplayer_Skill);
    // The skill rating of 1000 would give a Novice, so Expert shows that the bot was matched to
    // the classic rating of 1350, although the skill rating is at stake.
    EXPECT_EQ(PvpLeagues::GetLeagueType(RankedMatchData::GetOpponentElo()), League::Expert);
    // The server counts no win sooner than a match can be played.
    Time::ShiftWallClock(std::chrono::seconds(30));
    Kill(*Match().GetAliveEntities().back());
    AwaitScene(RankedScenes::MatchEnd);

    const nlohmann::json statistics = ExpectInStep();
    EXPECT_GT(statistics["Elo_Score_Skill"], 1024);
    EXPECT_EQ(statistics["Elo_Score"], 1350);
    // The win pays 10 tokens on the server, from 300 to 310, and the game's own count follows only
    // after the fetch below.
    EXPECT_EQ(Stored()["Currencies"]["TK"], 310);
    EXPECT_EQ(Find<PvpTokens>()->CurrentTokens, 300);
    Find<PvpTokens>()->FetchTokensBackend();
    Step(5);
    EXPECT_EQ(Find<PvpTokens>()->CurrentTokens, 310);
    EXPECT_EQ(LocalPlayerStats::GetPvPWins(), 1);
    EXPECT_TRUE(EventFeed::TakeQueuedMessages().empty()) << "only a win over a player is news";

    EXPECT_EQ(Find<EloScore>()->GetPreviousElo(GameMode::Multiplayer_Skill), 1000);
    EXPECT_EQ(Prefs::GetInt("prev_elo"), 1000) << "the rating before the match outlives the scene";
    EXPECT_EQ(LocalPlayerStats::GetStatsString(), "Kills: 0\nPvP Wins: 1\nPvp Defeats: 0\n")
        << "nothing in a duel counts kills";
    // Reset leaves the count already loaded as it is; the zeros show only after the relaunch.
    LocalPlayerStats::Reset();
    EXPECT_EQ(LocalPlayerStats::GetPvPWins(), 1) << "until the next load";
    Relaunch();
    Enter(SceneNames::MainMenu);
    // The rating from before the match is dropped by the time the menu is up, so the change reads
    // 0 instead of repeating the last match's gain.
    EXPECT_FALSE(Prefs::Has("prev_elo"));
    EXPECT_EQ(Find<EloScore>()->GetChange(GameMode::Multiplayer_Skill), 0);
    EXPECT_EQ(LocalPlayerStats::GetStatsString(), "Kills: 0\nPvP Wins: 0\nPvp Defeats: 0\n");
}

TEST_F(RankedMatchTest, LeavingLosesTheMatchOnlyOnceItHasBegun) {
    Enter(RankedScenes::BotMatch);
    Tracked listener;
    std::vector<int> fades;
    Find<UITransition>()->OnTransitionFinished.Subscribe(&listener, [&](int id) { fades.push_back(id); });
    // The player's turn has not been awaited, so this exit goes straight to the menu, with its own
    // transition and no loss on the server's record.
    Find<MatchExitUI>()->ConfirmExitClick();
    AwaitScene(SceneNames::MainMenu);
    EXPECT_FALSE(ExpectInStep().contains("PvP_Losses"));
    EXPECT_THAT(fades, testing::Contains(TransitionID::QuitBeforeStartTransitionID));
    EXPECT_THAT(fades, testing::Not(testing::Contains(TransitionID::QuitTransitionID)));
    EXPECT_EQ(SceneLoader::PreviousSceneName(), RankedScenes::BotMatch);

    BeginBotMatch(GameMode::Multiplayer_Classic);
    std::vector<MatchResult> storedWhenCounted;
    // The listener reads the stored result at the moment the match is counted. If counting came
    // first, the list would hold the result from before this match.
    Find<LocalPlayerStats>()->OnMatchResult.Subscribe(
        &listener, [&](MatchResult) { storedWhenCounted.push_back(RankedMatchData::GetPreviousMatchResult()); });
    Find<MatchExitUI>()->ConfirmExitClick();
    AwaitScene(RankedScenes::MatchEnd);
    EXPECT_EQ(storedWhenCounted, std::vector{MatchResult::Lose}) << "the result is stored before it is counted";
    Enter(SceneNames::MainMenu);
    EXPECT_EQ(ExpectInStep()["PvP_Losses"], 1);
    EXPECT_EQ(LocalPlayerStats::GetPvPDefeats(), 1);
}

TEST_F(RankedMatchTest, AMatchCutShortIsLostAtTheNextStart) {
    BeginBotMatch(GameMode::Multiplayer_Classic);
    // The relaunch cuts the match off without a result. The loss is settled on the way to the
    // menu: the classic rating falls below 1350 and one loss is counted, while the previous result
    // still reads Unkown.
    Relaunch();
    Enter(SceneNames::MainMenu);
    const nlohmann::json statistics = ExpectInStep();
    EXPECT_LT(statistics["Elo_Score"], 1350);
    EXPECT_EQ(statistics["PvP_Losses"], 1);
    EXPECT_EQ(RankedMatchData::GetPreviousMatchResult(), MatchResult::Unkown);
}

TEST_F(RankedMatchTest, TokensShownAsWonAreDoubledForMembersAndNeverMoreThanThePoolHolds) {
    PvpTokens& tokens = *Find<PvpTokens>();
    struct Case {
        MatchResult Result;
        bool IsMember;
        int Pool;
        int Shown;
    };
    using enum MatchResult;
    // A win is worth 10, a member's win 20, and the pool caps both: with 15 left, the member is
    // shown 15. A member's draw comes to 10, half of a member's win, and a match still in Progress
    // shows the 10 of a plain win.
    for (const auto& [result, isMember, pool, shown] :
         {Case{Win, false, 40, 10}, Case{Win, true, 40, 20}, Case{Win, true, 15, 15}, Case{Lose, false, 0, 0},
          Case{Draw, true, 100, 10}, Case{Progress, false, 40, 10}}) {
        Find<MembershipManager>()->IsSubscribed = isMember;
        tokens.CurrentTokenPool = pool;
        EXPECT_EQ(tokens.GetGainedTokensLocal(result), shown) << EnumName(result) << isMember << pool;
    }

    Tracked listener;
    std::vector<int> pools, consumed;
    tokens.OnTokenPoolUpdated.Subscribe(&listener, [&](int pool) { pools.push_back(pool); });
    tokens.OnTokenPoolConsumed.Subscribe(&listener, [&](int amount) { consumed.push_back(amount); });
    tokens.CurrentTokenPool = 30;
    // Taking 0 raises neither event. Taking 50 from a pool of 30 stops at 0 but reports the full
    // 50 as consumed, and adding 5 raises only the update.
    tokens.SubtractTokenPoolLocal(0);
    tokens.SubtractTokenPoolLocal(50);
    tokens.AddTokenPoolLocal(5);
    EXPECT_EQ(pools, (std::vector{0, 5}));
    EXPECT_EQ(consumed, std::vector{50});
}

TEST_F(RankedMatchTest, TimeInTheBackgroundComesOffTheTurnOnceWhetherOrNotFramesRun) {
    BeginBotMatch(GameMode::Multiplayer_Classic);
    const float before = Find<TurnDuration>()->GetSecondsRemaining();
    Engine::Current().OnFocusChanged.Raise(false);
    // Three seconds pass with frames running and ten by the clock alone, 13 in all. The second
    // return of focus must not take them off again.
    WaitSeconds(3);
    Time::ShiftWallClock(std::chrono::seconds(10));
    Engine::Current().OnFocusChanged.Raise(true);
    Engine::Current().OnFocusChanged.Raise(true);
    EXPECT_NEAR(Find<TurnDuration>()->GetSecondsRemaining(), before - 13, 0.1);
}

TEST(PvpLeaguesTest, ALeagueEndsJustBelowItsBound) {
    using enum League;
    // A bound belongs to the league above it: 1099 is still Novice and 1100 is Adept. Ratings
    // below zero are Novice too, and Master has no upper end, so its next league is null.
    for (const auto& [elo, league] :
         {std::pair{-5, Novice}, {1099, Novice}, {1100, Adept}, {1600, Master}, {100000, Master}})
        EXPECT_EQ(PvpLeagues::GetLeagueType(elo), league) << elo;
    EXPECT_EQ(PvpLeagues::GetNextLeague(1599)->League, Master);
    EXPECT_EQ(PvpLeagues::GetNextLeague(1600), nullptr);
}

using MatchHistoryTest = GameTest;

TEST_F(MatchHistoryTest, AgesAreGivenInTheLargestUnitThatCountsTwo) {
    using std::chrono::minutes;
    // A unit is used from two of it upward, and the rest is cut off: 119 minutes stay minutes, 120
    // become 2h, 2879 minutes are 47h and 2880 are 2d. An age of -1 dates the match one minute
    // ahead of the clock.
    const std::pair<int, std::string> ages[] = {{0, "0m"},       {119, "119m"}, {120, "2h"}, {48 * 60 - 1, "47h"},
                                                {48 * 60, "2d"}, {-1, ""}};
    for (const auto& [age, text] : ages) {
        PvpMatchLog log;
        log.MatchDate =
            fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(Time::UtcNow() - minutes(age))));
        EXPECT_EQ(PvpMatchLogsUI::GetTimeFromMatch(log), text);
    }
    EXPECT_EQ(PvpMatchLogsUI::GetTimeFromMatch({}), "");
}

} // namespace
