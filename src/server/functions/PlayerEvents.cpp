#include "server/frame/Context.h"

namespace server {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxBodyBytes = 64 * 1024;
/// Counted by name, so that a run of routine events pushes out only its own kind.
constexpr int kEventsKeptPerName = 50;
/// Beyond these, the player's oldest events of any name give way, so that one player can never fill the host's disk
/// and new events are always kept.
constexpr int kMaxEventsPerPlayer = 2000;
constexpr std::int64_t kMaxStoredCharactersPerPlayer = 1'000'000;

bool IsWithinTotals(Database& sql, const std::string& playerId) {
    return sql.QueryValue("SELECT COUNT(*) FROM player_events WHERE player_id = ?", playerId).Int() <=
               kMaxEventsPerPlayer &&
           sql.QueryValue("SELECT COALESCE(SUM(LENGTH(body)), 0) FROM player_events WHERE player_id = ?", playerId)
                   .Int64() <= kMaxStoredCharactersPerPlayer;
}

/// Deletes the player's oldest events but the one just written until the rest are within the totals.
void AgeOut(Database& sql, const std::string& playerId, const std::string& name, std::int64_t serial) {
    while (!IsWithinTotals(sql, playerId)) {
        const int deleted = sql.Execute(R"(
            DELETE FROM player_events WHERE player_id = ? AND (name, serial) IN (
                SELECT name, serial FROM player_events WHERE player_id = ? AND NOT (name = ? AND serial = ?)
                ORDER BY written, serial, name LIMIT 1))",
                                        playerId, playerId, name, serial);
        if (deleted == 0)
            return;
    }
}

Json WritePlayerEvent(Context& call) {
    const std::string name = call.Args().Text("EventName", kMaxNameBytes);
    const std::string body = call.Args().Field("Body").dump();
    Require(body.size() <= kMaxBodyBytes, BackendErrorCode::RequestTooLarge, "The event is too large");

    Database& sql = call.Sql();
    const std::string& playerId = call.Caller().Id();
    const std::int64_t serial =
        sql.QueryValue("SELECT MAX(serial) FROM player_events WHERE player_id = ? AND name = ?", playerId, name)
            .Int64() +
        1;
    sql.Execute("INSERT INTO player_events VALUES (?, ?, ?, ?, ?)", playerId, name, serial, call.UnixTime(), body);
    sql.Execute("DELETE FROM player_events WHERE player_id = ? AND name = ? AND serial <= ?", playerId, name,
                serial - kEventsKeptPerName);
    AgeOut(sql, playerId, name, serial);
    return Success();
}

void Define(Registry& registry) {
    registry.Migration(1, R"(
        CREATE TABLE player_events (
            player_id TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, serial BIGINT NOT NULL,
            written BIGINT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (player_id, name, serial)))");
    registry.Query(BackendOperations::WritePlayerEvent, WritePlayerEvent);
}

const Topic PlayerEventsTopic("player-events", Define);

} // namespace
} // namespace server
