#pragma once

#include "server/store/PostgresLibrary.h"

#include <chrono>
#include <string>
#include <vector>

namespace server {

/// Hears, on a PostgreSQL connection of its own, what any server that shares the database announces on one channel.
/// A transaction announces with `SELECT pg_notify(channel, text)`, heard by all once it commits.
class AnnouncementListener {
public:
    /// The most that one `Take` hands over; the database keeps the rest for the next.
    static constexpr size_t kMaxTaken = 1'000;

    /// Listens from here on. The channel is a name of ours, never a player's text.
    AnnouncementListener(std::string address, std::string channel);

    /// What has been announced since the last call, in order, without waiting. While the database is away it is
    /// asked again every few seconds, and what was announced meanwhile is not heard.
    std::vector<std::string> Take();

private:
    void Open();

    std::string m_Address;
    std::string m_Channel;
    PostgresHandle m_Handle;
    std::chrono::steady_clock::time_point m_LastAttempt{};
};

} // namespace server
