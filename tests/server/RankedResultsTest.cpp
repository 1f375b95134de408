/*
 * Settles ranked matches and checks rating, experience, tokens, wins, losses and match history for
 * those involved. Duels between players go straight to SettleDuel in a transaction, while matches
 * against a bot go through the begin and end calls of a client. A bot match has to be begun before
 * it can be won, and m_Now decides whether enough time has passed. StandingOf and HistoryOf read
 * the outcome from the stored player and not from the calls' answers.
 */
#include "contract/JsonText.h"
#include "contract/PvpMatchLog.h"
#include "contract/RankedRules.h"
#include "server/ranked/Settlement.h"
#include "support/ServerFixture.h"

namespace {

using namespace BackendFunctions;

class RankedResultsTest : public ServerFixture {
protected:
    /// Classic rating, experience, tokens, wins and losses.
    using Standing = std::array<int, 5>;

    Standing StandingOf(const LoginResult& login) {
        Standing standing;
        With(login, [&](server::Context&, server::Player& player) {
            // One sheet serves all the statistics; the rating comes from GetRating, which gives
            // 1000 to a player without a stored one.
            const server::StatisticSheet sheet = player.Statistics();
            standing = {server::GetRating(player, GameMode::Multiplayer_Classic), sheet.Get("Experience"),
                        player.Currencies().Get("TK"), sheet.Get("PvP_Wins"), sheet.Get("PvP_Losses")};
        });
        return standing;
    }

    std::vector<PvpMatchLog> HistoryOf(const LoginResult& login) {
        std::string text;
        With(login, [&](server::Context&, server::Player& player) { text = player.ReadOnlyData().Get("pvp_logs"); });
        // A record that cannot be parsed counts as an empty history.
        return ParseRecord<PvpMatchLogsData>(text).value_or(PvpMatchLogsData{}).Logs;
    }

    // Team 0 is m_Player and team 1 the rival; no winner means a draw. The ratings handed over are
    // 1000 and 1400 whatever the two players have stored.
    void Settle(const LoginResult& rival, std::optional<int> winnerTeam, int rounds = 7) {
        m_Backend->Transact([&](server::Context& call) {
            server::SettleDuel(call, {GameMode::Multiplayer_Classic,
                                      {m_Player.BackendId, rival.BackendId},
                                      {1000, 1400},
                                      winnerTeam,
                                      rounds});
        });
    }

    // Mode 5 moves the classic rating, the one StandingOf reads; mode 3 moves Elo_Score_Skill.
    void BeginBotMatch(int botElo, int mode = 5) {
        Call(RankedBotMatchBegin, {{"botElo", botElo}, {"botName", "Pip"}, {"gameMode", mode}});
    }

    Json WinBotMatch() {
        return Call(RankedBotMatchEnd, {{"botElo", 5000}, {"matchData", MatchData{4}}, {"result", 1}, {"gameMode", 5}});
    }

    static constexpr Standing kUntouched{1000, 0, 0, 0, 0};
};

TEST(EloTest, MovesByTheSurpriseOfTheResult) {
    // The values follow the usual Elo formula with a factor of 32. Equals expect 0.5, so a win
    // gives 32 * 0.5 = 16. Against 400 more the expectation is 1/11, so a win gives 29.09, rounded
    // to 29, and a loss -2.91, rounded to -3.
    EXPECT_EQ(Elo::GetDelta(1000, 1000, true), 16);
    EXPECT_EQ(Elo::GetDelta(1000, 1000, false), -16);
    EXPECT_EQ(Elo::GetDelta(1000, 1400, true), 29);
    EXPECT_EQ(Elo::GetDelta(1000, 1400, false), -3);
}

TEST_F(RankedResultsTest, ADuelMovesBothPlayersAndIsInBothHistories) {
    const LoginResult rival = LogIn("rival");
    Prepare({{"DisplayName", "Rowan"}});
    Prepare(rival, {{"DisplayName", "Ash"}, {"Statistics", {{"Elo_Score", 1400}}}});
    Settle(rival, 0);

    EXPECT_EQ(StandingOf(m_Player), (Standing{1029, 300, 10, 1, 0}));
    // The rival loses exactly what the winner gains: 1400 - 29 = 1371.
    EXPECT_EQ(StandingOf(rival), (Standing{1371, 100, 2, 0, 1}));
    EXPECT_EQ(Holdings()["Statistics"]["Ranked_Wins"], 1);
    const PvpMatchLog log = HistoryOf(rival).at(0);
    // Both histories hold the same entry; GetEloChange(false) reads the loser's side of it.
    EXPECT_EQ(Json(log), Json(HistoryOf(m_Player).at(0)));
    EXPECT_EQ(log.Winner, m_Player.BackendId);
    EXPECT_EQ(Json(log.MatchData), Json(MatchData{7, "Rowan", "Ash"}));
    EXPECT_EQ(log.GetEloChange(false), -29);
}

TEST_F(RankedResultsTest, ADrawPaysBothAndMovesNoRating) {
    const LoginResult rival = LogIn("rival");
    Settle(rival, std::nullopt);
    for (const LoginResult& player : {m_Player, rival}) {
        EXPECT_EQ(StandingOf(player), (Standing{1000, 200, 5, 0, 0}));
        // A draw leaves no entry in either history.
        EXPECT_TRUE(HistoryOf(player).empty());
    }
}

TEST_F(RankedResultsTest, MembersEarnDoubleUntilThePoolIsEmptyAndHistoryKeepsTheLatest) {
    const LoginResult rival = LogIn("rival");
    // A win is worth 10 tokens, doubled to 20 for a member. The pool TP pays for them: 35 covers
    // the first win and leaves 15 for the second, so the total stops at 35.
    Prepare({{"ReadOnlyData", {{"member", "True"}}}, {"Currencies", {{"TP", 35}}}});
    Settle(rival, 0);
    EXPECT_EQ(Holdings()["Currencies"]["TK"], 20);
    for (int round = 1; round <= 55; ++round)
        Settle(LogIn(fmt::format("rival-{}", round)), 0, round);
    EXPECT_EQ(Holdings()["Currencies"]["TK"], 35);
    EXPECT_EQ(Holdings()["Currencies"]["TP"], 0);
    ASSERT_EQ(HistoryOf(m_Player).size(), 50u);
    EXPECT_EQ(HistoryOf(m_Player).back().MatchData.Rounds, 55);
}

TEST_F(RankedResultsTest, TheSameTwoSettleAFewDuelsADayAndTheRestSettleNothing) {
    const LoginResult rival = LogIn("rival");
    const LoginResult other = LogIn("other");
    for (int duel = 0; duel < 6; ++duel)
        Settle(rival, duel % 2);
    Settle(other, 0);
    // Three of the six duels with the rival count, and the one with the other player makes four,
    // so the limit belongs to the pair and not to the player.
    EXPECT_EQ(HistoryOf(m_Player).size(), 4u);
    EXPECT_EQ(HistoryOf(rival).size(), 3u);
    // Of the three duels that counted, m_Player won the first and the third; the win over the
    // other player is the third win.
    EXPECT_EQ(StandingOf(m_Player)[3], 3);

    m_Now += std::chrono::hours(24);
    Settle(rival, 1);
    EXPECT_EQ(HistoryOf(rival).size(), 4u);
}

TEST_F(RankedResultsTest, ReportsOfMatchesThatNeverBeganChangeNothing) {
    const LoginResult rival = LogIn("rival");
    Call(RankedMatchWin, {{"loserId", rival.BackendId}, {"matchData", MatchData{}}, {"gameMode", 5}});
    Call(RankedMatchResult, {{"result", 1}});
    EXPECT_EQ(WinBotMatch()["success"], false);
    EXPECT_EQ(ErrorOf(RankedBotMatchBegin, {{"botElo", 1000}, {"botName", "Pip"}, {"gameMode", 4}}),
              BackendErrorCode::InvalidParams);
    EXPECT_EQ(StandingOf(m_Player), kUntouched);
    EXPECT_EQ(StandingOf(rival), kUntouched);
}

TEST_F(RankedResultsTest, ABotMatchIsSettledOnceAgainstABoundedRatingAndNoSoonerThanItCanBePlayed) {
    BeginBotMatch(9000);
    // One second too early the win is refused, but the match stays open and the same call succeeds
    // at 20 seconds.
    m_Now += std::chrono::seconds(19);
    EXPECT_EQ(WinBotMatch()["success"], false);
    EXPECT_EQ(StandingOf(m_Player), kUntouched);
    m_Now += std::chrono::seconds(1);
    EXPECT_EQ(WinBotMatch()["success"], true);
    EXPECT_EQ(WinBotMatch()["success"], false);
    Call(RankedMatchResult, {{"result", 1}});
    // The 24 points show the bound on the bot's rating: against an unbounded 9000 or 5000 a win
    // would give about 32. The late RankedMatchResult adds no loss, since the match is already
    // settled.
    EXPECT_EQ(StandingOf(m_Player), (Standing{1024, 300, 10, 1, 0}));
    // The name comes from the begin call; the end call does not send one.
    EXPECT_EQ(HistoryOf(m_Player).at(0).MatchData.LoserName, "Pip");
}

TEST_F(RankedResultsTest, BotWinsCountNoMoreOftenThanASearchAndAMatchTake) {
    const auto winAfter = [&](int seconds) {
        BeginBotMatch(1000);
        m_Now += std::chrono::seconds(seconds);
        return WinBotMatch()["success"].get<bool>();
    };
    // Wins at 20 and 60 seconds count, and the one at 40 does not: 20 seconds after the last win
    // is too soon, 40 is enough. The refused win is not turned into a loss.
    EXPECT_TRUE(winAfter(20));
    EXPECT_FALSE(winAfter(20));
    EXPECT_EQ(StandingOf(m_Player)[3], 1);
    EXPECT_EQ(StandingOf(m_Player)[4], 0);
    EXPECT_TRUE(winAfter(20));
    EXPECT_EQ(HistoryOf(m_Player).size(), 2u);
}

TEST_F(RankedResultsTest, AnAbandonedBotMatchIsLostInItsOwnModeWhetherReportedOrNot) {
    BeginBotMatch(1000, 3);
    // Although it reports result 1, a bot match reported this way is settled as a loss: 1000 - 16
    // = 984.
    Call(RankedMatchResult, {{"result", 1}});
    EXPECT_EQ(Holdings()["Statistics"]["Elo_Score_Skill"], 984);

    // The second begin settles the first match as lost; the second is still open. With the loss in
    // mode 3 that makes two losses, but one of them in the classic rating.
    BeginBotMatch(1000);
    BeginBotMatch(1000);
    EXPECT_EQ(StandingOf(m_Player), (Standing{984, 200, 4, 0, 2}));
}

} // namespace
