#pragma once

#include "server/store/PostgresLibrary.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// Hears, on a PostgreSQL connection of its own, what any server that shares the database announces on one channel.
/// A transaction announces with `SELECT pg_notify(channel, text)`, heard by all once it commits.
class AnnouncementListener {
public:
    /// The most that one `Take` hands over; the database keeps the rest for the next.
    static constexpr size_t kMaxTaken = 1'000;

    using Rows = std::vector<std::vector<std::string>>;

    /// Listens from here on. The channel is a name of ours, never a player's text. The query, when given, is asked
    /// each time that it has begun to listen, so that what was kept of the announcements made meanwhile is read.
    AnnouncementListener(std::string address, std::string channel, std::string catchUp = {});

    /// What has been announced since the last call, in order, without waiting. While the database is away it is
    /// asked again every few seconds, and what was announced meanwhile is not heard.
    std::vector<std::string> Take();
    /// True once after each time that it has begun to listen, the first included: what was announced before is
    /// not heard.
    bool TakeOpened() { return std::exchange(m_HasOpened, false); }
    /// The rows of the query asked once it began to listen again, as text, once.
    std::optional<Rows> TakeCaughtUp() { return std::exchange(m_CaughtUp, std::nullopt); }

private:
    void Open();
    Rows CatchUp(PGconn* handle) const;

    std::string m_Address;
    std::string m_Channel;
    std::string m_CatchUp;
    PostgresHandle m_Handle;
    std::chrono::steady_clock::time_point m_LastAttempt{};
    bool m_HasOpened = false;
    std::optional<Rows> m_CaughtUp;
};

} // namespace server
