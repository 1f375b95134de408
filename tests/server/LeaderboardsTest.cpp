/*
 * Puts scores on boards through logged-in players and reads them back with backend calls, to check
 * ranking, period ends, prizes and title data. Time is the fixture's m_Now: Score moves it on by a
 * second, and the tests jump it past a reset. No test runs a reset itself; the calls made after
 * the jump have to show its results. One test checks the period arithmetic alone, and the last one
 * checks how a large board is queried.
 */
#include "contract/social/PrivateMail.h"
#include "server/social/LeaderboardTable.h"
#include "support/ServerFixture.h"

using namespace testing;
using namespace std::chrono;

namespace {

class LeaderboardsTest : public ServerFixture {
protected:
    // The second that passes before the score is stored gives each score made here a time of its
    // own, which decides ties. HC starts at 0, so a later balance is exactly the prizes paid.
    LoginResult Score(const std::string& name, const std::string& board, int value) {
        const LoginResult player = LogIn(name);
        m_Now += seconds(1);
        Prepare(player, {{"DisplayName", name}, {"Statistics", {{board, value}}}, {"Currencies", {{"HC", 0}}}});
        return player;
    }

    LeaderboardResult Read(const std::string& board, const char* operation = BackendOperations::GetLeaderboard) {
        return Call(operation, {{"StatisticName", board}, {"MaxResultsCount", 100}});
    }

    static std::vector<std::string> Names(const LeaderboardResult& result) {
        std::vector<std::string> names;
        for (const LeaderboardEntry& entry : result.Leaderboard)
            names.push_back(entry.Profile.DisplayName);
        return names;
    }

    int LettersOf(const LoginResult& player) {
        const TextMap records = Holdings(player)["UserData"];
        return std::ranges::count_if(records, PrivateMail::IsMailKey, &TextMap::value_type::first);
    }

    // A key without a value gives null, since operator[] on a missing key of a Json object yields
    // null. A week without a winner is recognised by that.
    Json Winner(const char* key) { return Call(BackendOperations::GetTitleData, {{"Keys", {key}}})["Data"][key]; }
    // Takes Unix seconds, the unit of NextReset, so a board's reset time can be passed straight
    // in.
    void MoveTo(std::int64_t time) { m_Now = sys_seconds(seconds(time)); }
};

TEST_F(LeaderboardsTest, RanksByScoreThenByWhoWasFirstAmongAllOrAmongFriends) {
    Prepare({{"DisplayName", "Me"}, {"Statistics", {{"Elo_Score", 1100}}}});
    // Pal and Asked tie at 1200. Pal scored a second earlier and so ranks above.
    const LoginResult pal = Score("Pal", "Elo_Score", 1200);
    const LoginResult asked = Score("Asked", "Elo_Score", 1200);
    Score("Best", "Elo_Score", 1500);
    for (const LoginResult& other : {pal, asked})
        Call(BackendFunctions::SendFriendRequest, {{"friendBackendId", other.BackendId}});
    // Pal accepts and Asked does not, so a request that is still open must not put Asked on the
    // friend board.
    CallAs(pal, BackendFunctions::AcceptFriendRequest, {{"friendBackendId", m_Player.BackendId}});

    EXPECT_THAT(Names(Read("Elo_Score")), ElementsAre("Best", "Pal", "Asked", "Me"));
    EXPECT_THAT(Names(Read("Elo_Score", BackendOperations::GetFriendLeaderboard)), ElementsAre("Pal", "Me"));
    // A board that does not reset reports 0.
    EXPECT_EQ(Read("Elo_Score").NextReset, 0);
}

TEST_F(LeaderboardsTest, AWeeksEndPaysEachRankOnceAndLeavesTheMonthAlone) {
    const LoginResult second = Score("Second", "Ranked_Wins", 4);
    const LoginResult first = Score("First", "Ranked_Wins", 9);
    Score("Climber", "Tower_Floor_Monthly", 12);
    const std::int64_t end = Read("Ranked_Wins").NextReset;
    // The jump to the week's end must not end the month too, or the monthly board would be emptied
    // as well.
    ASSERT_LT(end, Read("Tower_Floor_Monthly").NextReset);

    // The reset time is the first second of the new week: at end - 1 both scores still stand, and
    // at end the board is empty.
    MoveTo(end - 1);
    EXPECT_THAT(Names(Read("Ranked_Wins")), SizeIs(2));
    MoveTo(end);
    EXPECT_THAT(Names(Read("Ranked_Wins")), IsEmpty());
    EXPECT_THAT(Names(Read("Tower_Floor_Monthly")), SizeIs(1));
    EXPECT_EQ(Winner("winner_weekly_pvp"), first.BackendId);

    // Three more weeks pass without a score. The balances must still be one prize each, 100 and
    // 60, with a single letter, so later resets pay nothing more.
    m_Now += weeks(3);
    EXPECT_EQ(Holdings(first)["Currencies"]["HC"], 100);
    EXPECT_EQ(Holdings(second)["Currencies"]["HC"], 60);
    EXPECT_EQ(LettersOf(first), 1);
    EXPECT_EQ(LettersOf(m_Player), 0);
    EXPECT_EQ(Winner("winner_weekly_pvp"), nullptr) << "nobody played in the last week";
}

// The fixed title data and the catalog are serialised once; the live keys, such as a week's winner, are read afresh
// by every login.
TEST_F(LeaderboardsTest, TheLoginPayloadAndTheCatalogCarryTheFixedDataAndTheLatestWinner) {
    const server::Definitions& defined = m_Backend->GetWorld().Defined;
    // Rebuilds the payload from its two sources: a copy of the fixed data, overlaid with the live
    // keys as GetTitleData answers them now. It is called again after the reset because the live
    // part has changed by then.
    const auto expected = [&] {
        TextMap titleData = defined.TitleData;
        Json keys = Json::array();
        for (const auto& [key, live] : defined.LiveTitleData)
            keys.push_back(key);
        const TextMap live = Call(BackendOperations::GetTitleData, {{"Keys", keys}})["Data"];
        for (const auto& [key, value] : live)
            titleData[key] = value;
        return titleData;
    };
    const TextMap before = Call(BackendOperations::GetCombinedInfo)["TitleData"];
    EXPECT_FALSE(before.contains("winner_weekly_pvp"));
    EXPECT_EQ(before, expected());
    EXPECT_EQ(Call(BackendOperations::GetCatalog)["Catalog"], Json(defined.Catalog));

    const LoginResult first = Score("First", "Ranked_Wins", 9);
    MoveTo(Read("Ranked_Wins").NextReset);
    const TextMap after = Call(BackendOperations::GetCombinedInfo)["TitleData"];
    EXPECT_EQ(after.at("winner_weekly_pvp"), first.BackendId);
    EXPECT_EQ(after, expected());
}

TEST_F(LeaderboardsTest, AWinnerWithAFullPurseDoesNotStopTheReset) {
    const LoginResult rich = Score("Rich", "Ranked_Wins", 1);
    // With the balance at the largest int, any prize would overflow it. The winner must be
    // recorded all the same.
    Prepare(rich, {{"Currencies", {{"HC", std::numeric_limits<int>::max()}}}});
    m_Now += weeks(1);
    EXPECT_EQ(Winner("winner_weekly_pvp"), rich.BackendId);
}

TEST(LeaderboardRulesTest, PeriodsEndOnMondaysAndOnTheFirstOfAMonth) {
    using enum server::LeaderboardRules::Period;
    // 28 December 2026 is a Monday. A time that lies exactly on a boundary belongs to the new
    // period, so that Monday gives 4 January and not itself.
    const std::tuple<server::LeaderboardRules::Period, sys_days, sys_days> cases[] = {
        {Weekly, 2026y / 12 / 27, 2026y / 12 / 28},
        {Weekly, 2026y / 12 / 28, 2027y / 1 / 4},
        {Monthly, 2026y / 12 / 31, 2027y / 1 / 1},
        {Monthly, 2027y / 1 / 1, 2027y / 2 / 1},
    };
    for (const auto& [period, now, end] : cases) {
        server::LeaderboardRules board;
        board.Resets = period;
        EXPECT_EQ(board.GetNextReset(now), sys_seconds(end).time_since_epoch().count());
    }
}

TEST_F(LeaderboardsTest, TheTopOfAHundredThousandIsReadThroughTheIndexWithoutSorting) {
    std::string plan;
    With(m_Player, [&](server::Context& call, server::Player&) {
        // Player i is called p<i> and scores i, so the expected order is known. The condition id =
        // display_name picks out the rows made here.
        call.Sql().ExecuteScript(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "INSERT INTO players (id, display_name, created) SELECT 'p' || i, 'p' || i, i FROM n;"
            "INSERT INTO statistics SELECT id, 'Elo_Score', created, 0 FROM players WHERE id = display_name");
        // EXPLAIN QUERY PLAN describes the steps without running the query; the last column of
        // each row holds the text.
        for (const auto& step : call.Sql().Query(
                 std::string("EXPLAIN QUERY PLAN ") + server::LeaderboardTable::kTopQuery, "Elo_Score", 100))
            plan += step.back().Text();
    });
    // SQLite names a TEMP B-TREE when it has to sort rows itself, which would cost more as the
    // board grows.
    EXPECT_THAT(plan, AllOf(HasSubstr("statistics_by_rank"), Not(HasSubstr("TEMP B-TREE"))));

    const auto start = steady_clock::now();
    const std::vector<std::string> top = Names(Read("Elo_Score"));
    // The time is recorded and not asserted, so a slow machine cannot fail the test.
    RecordProperty("milliseconds", duration_cast<milliseconds>(steady_clock::now() - start).count());
    ASSERT_THAT(top, SizeIs(100));
    EXPECT_EQ(top.front(), "p100000");
    // A hundred places down from 100000 end at 99901.
    EXPECT_EQ(top.back(), "p99901");
}

} // namespace
