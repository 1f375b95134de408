#include "server/frame/Context.h"

namespace server {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxBodyBytes = 64 * 1024;
/// Counted by name, so that routine events never push out a player's message or report.
constexpr int kEventsKeptPerName = 50;
constexpr int kMaxEventsPerPlayer = 2000;
/// Reports and messages are small; this keeps one player from filling the host's disk with large ones.
constexpr std::int64_t kMaxStoredCharactersPerPlayer = 1'000'000;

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
    Require(sql.QueryValue("SELECT COUNT(*) FROM player_events WHERE player_id = ?", playerId).Int() <=
                kMaxEventsPerPlayer,
            BackendErrorCode::LimitExceeded, "Too many events are stored for this player");
    Require(sql.QueryValue("SELECT SUM(LENGTH(body)) FROM player_events WHERE player_id = ?", playerId).Int64() <=
                kMaxStoredCharactersPerPlayer,
            BackendErrorCode::LimitExceeded, "Too many events are stored for this player");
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
