#include "server/chat/SharedFeed.h"

#include "contract/ChatWire.h"
#include "server/frame/Backend.h"
#include "server/frame/Log.h"

#include <charconv>
#include <fmt/format.h>
#include <random>

namespace server {
namespace {

constexpr const char* kChannel = "hexbound_feed";
/// The lines kept in the database, for a server that was deaf while they were sent; every so many, the older go.
constexpr std::int64_t kKeptLines = 200;
constexpr std::int64_t kPruneEvery = 50;
/// An allowance unused for this long is full again, and so no different from none.
constexpr std::chrono::milliseconds kAllowanceKept(std::chrono::minutes(1));

constexpr const char* kTables = R"(
    CREATE TABLE feed_lines (serial BIGSERIAL PRIMARY KEY, origin TEXT NOT NULL, line TEXT NOT NULL);
    CREATE TABLE feed_allowances (
        player_id TEXT PRIMARY KEY, tokens DOUBLE PRECISION NOT NULL, refilled BIGINT NOT NULL);
)";

// The announcement is "serial origin line": the line is heard once it commits.
constexpr const char* kAnnounce =
    "WITH added AS (INSERT INTO feed_lines (origin, line) VALUES (?, ?) RETURNING serial, origin, line) "
    "SELECT serial, pg_notify(?, serial || ' ' || origin || ' ' || line) FROM added";

// A token bucket in one statement: a refused line leaves the allowance as it was, which refills as if it had been
// brought up to date.
constexpr const char* kTakeAllowance =
    "INSERT INTO feed_allowances AS a (player_id, tokens, refilled) VALUES (?, CAST(? AS DOUBLE PRECISION) - 1, ?) "
    "ON CONFLICT (player_id) DO UPDATE SET refilled = excluded.refilled, tokens = LEAST(CAST(? AS DOUBLE PRECISION), "
    "a.tokens + GREATEST(0, excluded.refilled - a.refilled) * CAST(? AS DOUBLE PRECISION)) - 1 "
    "WHERE LEAST(CAST(? AS DOUBLE PRECISION), "
    "a.tokens + GREATEST(0, excluded.refilled - a.refilled) * CAST(? AS DOUBLE PRECISION)) >= 1 "
    "RETURNING 1";

std::int64_t Milliseconds(const Context& call) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(call.GetSettings().Clock().time_since_epoch()).count();
}

struct Announced {
    std::int64_t Serial = 0;
    std::string_view Origin;
    std::string_view Line;
};

std::optional<Announced> Parse(std::string_view text) {
    Announced announced;
    const size_t afterSerial = text.find(' ');
    const size_t afterOrigin = text.find(' ', afterSerial + 1);
    if (afterOrigin == std::string_view::npos ||
        std::from_chars(text.data(), text.data() + afterSerial, announced.Serial).ec != std::errc()) {
        return std::nullopt;
    }
    announced.Origin = text.substr(afterSerial + 1, afterOrigin - afterSerial - 1);
    announced.Line = text.substr(afterOrigin + 1);
    return announced;
}

const Topic SharedFeedTopic("shared-feed", [](Registry& registry) { registry.SharedMigration(1, kTables); });

} // namespace

SharedFeed::SharedFeed(const std::string& database, size_t maxLineBytes, std::function<void()> heard)
    : m_Others(database, kChannel, "SELECT serial || ' ' || origin || ' ' || line FROM feed_lines ORDER BY serial",
               std::move(heard)),
      m_MaxLineBytes(maxLineBytes),
      m_Tag(fmt::format("{:08x}", std::random_device()())) {}

bool SharedFeed::TakeAllowance(Context& call, const std::string& playerId, double perSecond, int burst) const {
    const std::string perMillisecond = fmt::format("{}", perSecond / 1000);
    return call.Sql()
        .QueryRow(kTakeAllowance, playerId, burst, Milliseconds(call), burst, perMillisecond, burst, perMillisecond)
        .has_value();
}

void SharedFeed::Announce(Backend& backend, const std::string& line) {
    std::int64_t serial = 0;
    try {
        backend.Transact([&](Context& call) {
            serial = call.Sql().QueryValue(kAnnounce, m_Tag, line, kChannel).Int64();
            if (serial % kPruneEvery == 0) {
                call.Sql().Write("DELETE FROM feed_lines WHERE serial <= ?", serial - kKeptLines);
                call.Sql().Write("DELETE FROM feed_allowances WHERE refilled < ?",
                                 Milliseconds(call) - kAllowanceKept.count());
            }
        });
        Note(serial);
    } catch (const StorageError& error) {
        LogError(fmt::format("A line of the feed reached only this server's players: {}", error.what()));
    }
}

SharedFeed::Heard SharedFeed::Take() {
    Heard heard;
    const std::vector<std::string> announced = m_Others.Take();
    // The lines still kept that this server has not heard were sent while it was deaf; those kept when it first
    // listens are its history.
    if (const std::optional<AnnouncementListener::Rows> kept = m_Others.TakeCaughtUp()) {
        std::vector<std::string>& lines = std::exchange(m_HasListened, true) ? heard.New : heard.Earlier;
        for (const std::vector<std::string>& row : *kept) {
            Pass(row.front(), lines);
        }
        if (heard.Earlier.size() > ChatWire::HistoryLength) {
            heard.Earlier.erase(heard.Earlier.begin(), heard.Earlier.end() - ChatWire::HistoryLength);
        }
    }
    for (const std::string& text : announced) {
        Pass(text, heard.New);
    }
    return heard;
}

// Built and checked by the server that its player sent it to.
void SharedFeed::Pass(std::string_view announced, std::vector<std::string>& lines) {
    const std::optional<Announced> line = Parse(announced);
    if (line && Note(line->Serial) && line->Origin != m_Tag && line->Line.size() <= m_MaxLineBytes) {
        lines.emplace_back(line->Line);
    }
}

bool SharedFeed::Note(std::int64_t serial) {
    if (!m_Heard.insert(serial).second) {
        return false;
    }
    while (m_Heard.size() > 2 * kKeptLines) {
        m_Heard.erase(m_Heard.begin());
    }
    return true;
}

} // namespace server
