/*
 * Serves the leaderboards, and closes each weekly or monthly one when its time is up.
 * CloseEndedPeriods runs as a transaction hook and compares the stored end of each period with the
 * clock; an ended one has its prizes paid, its winner noted, its next end set and its scores
 * deleted. Endless boards are ranked but never closed. Prizes and the last winner are published as
 * title data, the winner being read from the table when asked for.
 */
#include "contract/GameStatics.h"
#include "contract/social/PrivateMail.h"
#include "server/frame/Context.h"
#include "server/social/LeaderboardTable.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kMaxRows = 100;

constexpr const char* kTables = R"(
    CREATE TABLE leaderboard_periods (name TEXT PRIMARY KEY, ends BIGINT NOT NULL, last_winner TEXT);
)";

const LeaderboardRules& GetAskedBoard(Context& call) {
    // The board returned is not a copy but the entry in the loaded table, which must outlive its
    // use.
    const auto& boards = call.GetContent().Get<LeaderboardTable>().Boards;
    const auto board = std::ranges::find(boards, call.Args().Text("StatisticName"), &LeaderboardRules::Statistic);
    Require(board != boards.end(), BackendErrorCode::NotFound, "There is no such leaderboard");
    return *board;
}

LeaderboardResult Describe(Context& call, const LeaderboardRules& board, const std::vector<Row>& scores) {
    LeaderboardResult result{{}, board.GetNextReset(call.Now())};
    // Positions count from 0, while the ranks in ClosePeriod and the prize table count from 1.
    for (int position = 0; const Row& score : scores) {
        result.Leaderboard.push_back({position++, score[1].Int(), Player(call, score[0].Text()).GetProfile()});
    }
    return result;
}

Json GetLeaderboard(Context& call) {
    const LeaderboardRules& board = GetAskedBoard(call);
    const int count = call.Args().Int("MaxResultsCount", 1, kMaxRows);
    return Describe(call, board, call.Sql().Query(LeaderboardTable::kTopQuery, board.Statistic, count));
}

/// The caller among their friends.
Json GetFriendLeaderboard(Context& call) {
    const LeaderboardRules& board = GetAskedBoard(call);
    const std::string& me = call.Caller().Id();
    // The cross join makes SQLite start from the few friends, and not walk the whole ranking to save itself a sort.
    return Describe(call, board,
                    call.Sql().Query("SELECT player_id, value FROM (SELECT id FROM players WHERE id = ? UNION "
                                     "SELECT friend_id FROM friends WHERE player_id = ? AND tag = ?) AS circle "
                                     "CROSS JOIN statistics WHERE player_id = id AND name = ? AND value > 0 "
                                     "ORDER BY value DESC, updated",
                                     me, me, GameStatics::KEY_TAG_FRIEND_CONFIRMED, board.Statistic));
}

void PayPrize(Player winner, const LeaderboardRules& board, int rank, int score, std::int64_t periodEnd) {
    // The rows rise by rank, so the first that reaches this rank is the right one: with rows up to
    // 1, 3 and 10, rank 2 takes the second. ClosePeriod passes no rank beyond the last row, so the
    // search finds one.
    const auto prize = std::ranges::find_if(board.Prizes, [&](const auto& row) { return rank <= row.MaxRank; });
    const char* code = GetCurrencyCode(prize->PriceType);
    // An overflow would refuse the reset, and with it every call of every player.
    winner.Currencies().Add(code, std::min(prize->Price, kMaxInt - winner.Currencies().Get(code)));

    const bool isWeekly = board.Resets == LeaderboardRules::Period::Weekly;
    const PrivateMail letter{fmt::format("{}: rank {}", board.Title, rank),
                             fmt::format("The {} is over, and your score of {} has earned you rank {}. Well fought! "
                                         "Your prize is in your purse.",
                                         isWeekly ? "week" : "month", score, rank),
                             static_cast<int>(prize->PriceType), prize->Price};
    // A key of its own, so that neither a later letter nor the deletion of an earlier one can take its place.
    winner.UserData().SetJson(fmt::format("mail_{}_{}_{}", isWeekly ? "weekly" : "monthly", periodEnd, board.Statistic),
                              letter);
}

void ClosePeriod(Context& call, const LeaderboardRules& board, std::int64_t periodEnd) {
    const int paidRanks = board.Prizes.empty() ? 0 : board.Prizes.back().MaxRank;
    // At least one row is asked for, since a board without prizes still names a winner. The query
    // must run before the scores are deleted below.
    const std::vector<Row> best =
        call.Sql().Query(LeaderboardTable::kTopQuery, board.Statistic, std::max(1, paidRanks));
    // There may be fewer scores than paid ranks: with prizes down to rank 10 and 4 scores, 4 are
    // paid.
    for (int rank = 1; rank <= std::min<int>(paidRanks, best.size()); ++rank) {
        const Row& score = best[rank - 1];
        PayPrize(Player(call, score[0].Text()), board, rank, score[1].Int(), periodEnd);
    }
    // The next end is counted from now, not from the old end, so after several periods without a
    // call one closing catches up. Moving it on also keeps the next call from closing the period
    // again. With no scores the last winner becomes null.
    call.Sql().Execute("UPDATE leaderboard_periods SET ends = ?, last_winner = ? WHERE name = ?",
                       board.GetNextReset(call.Now()), best.empty() ? SqlValue() : best[0][0], board.Statistic);
    call.Sql().Execute("DELETE FROM statistics WHERE name = ?", board.Statistic);
}

/// The first call after a period's end closes it, before that call can score.
void CloseEndedPeriods(Context& call) {
    // Read once for all boards: closing one changes only its own row, so the others stay current.
    const std::vector<Row> periods = call.Sql().Query("SELECT name, ends FROM leaderboard_periods");
    for (const LeaderboardRules& board : call.GetContent().Get<LeaderboardTable>().Boards) {
        if (board.Resets == LeaderboardRules::Period::Endless) {
            continue;
        }
        const auto period = std::ranges::find(periods, board.Statistic, [](const Row& row) { return row[0].Text(); });
        // A board seen for the first time gets its end stored, and nothing is paid.
        if (period == periods.end()) {
            call.Sql().Execute("INSERT INTO leaderboard_periods (name, ends) VALUES (?, ?) ON CONFLICT DO NOTHING",
                               board.Statistic, board.GetNextReset(call.Now()));
        } else if (const std::int64_t end = (*period)[1].Int64(); end <= call.UnixTime()) {
            ClosePeriod(call, board, end);
        }
    }
}

void PublishPrizes(Registry& registry, const LeaderboardRules& board) {
    registry.TitleData(board.Statistic, {{GameStatics::DATA_JSON_KEY, board.Prizes}});
    // The callback outlives this function, so it holds its own copy of the name. Before the first
    // winner, or after a period without scores, it answers with nothing.
    registry.LiveTitleData(board.WinnerKey, [name = board.Statistic](Context& call) {
        const SqlValue winner =
            call.Sql().QueryValue("SELECT last_winner FROM leaderboard_periods WHERE name = ?", name);
        return winner.IsNull() ? std::nullopt : std::optional(winner.Text());
    });
}

void Define(Registry& registry) {
    registry.Migration(1, kTables);
    registry.Query(BackendOperations::GetLeaderboard, GetLeaderboard);
    registry.Query(BackendOperations::GetFriendLeaderboard, GetFriendLeaderboard);
    registry.OnTransaction(CloseEndedPeriods);
    // Endless boards are never closed, so they have no last winner or paid prizes to publish.
    for (const LeaderboardRules& board : registry.GetContent().Get<LeaderboardTable>().Boards) {
        if (board.Resets != LeaderboardRules::Period::Endless) {
            PublishPrizes(registry, board);
        }
    }
}

const Topic LeaderboardsTopic("leaderboards", Define);

} // namespace
} // namespace server
