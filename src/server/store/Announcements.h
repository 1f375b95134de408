#pragma once

#include "server/store/PostgresLibrary.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Hears, on a PostgreSQL connection and a thread of its own, what any server that shares the database announces on
/// one channel. A transaction announces with `SELECT pg_notify(channel, text)`, heard by all once it commits.
class AnnouncementListener {
public:
    /// The most that one `Take` hands over; the rest wait for the next.
    static constexpr size_t kMaxTaken = 1'000;

    using Rows = std::vector<std::vector<std::string>>;

    /// Listens from here on. The channel is a name of ours, never a player's text. The query, when given, is asked
    /// each time that it has begun to listen, so that what was kept of the announcements made meanwhile is read.
    /// `heard` is called on the listener's thread whenever there is something to take. Throws when the thread cannot
    /// be started.
    AnnouncementListener(std::string address, std::string channel, std::string catchUp = {},
                         std::function<void()> heard = {});
    ~AnnouncementListener();

    /// What has been announced since the last call, in order, without waiting. While the database is away it is
    /// asked again every few seconds, and what was announced meanwhile is not heard.
    std::vector<std::string> Take();
    /// True once after each time that it has begun to listen, the first included: what was announced before is
    /// not heard.
    bool TakeOpened();
    /// The rows of the query asked once it began to listen again, as text, once.
    std::optional<Rows> TakeCaughtUp();

private:
    PostgresHandle Open();
    Rows CatchUp(PGconn* handle) const;
    void Listen(PostgresHandle handle);
    /// Hands over what the connection has brought; false once it has been lost.
    bool Hear(PGconn* handle);
    /// Waits for the socket to be readable, or for the time to pass; false once the listener stops.
    bool Wait(int socket, std::chrono::milliseconds time) const;

    std::string m_Address;
    std::string m_Channel;
    std::string m_CatchUp;
    std::function<void()> m_Heard;
    /// Written once as the listener stops.
    int m_Stop = -1;

    std::mutex m_Mutex;
    std::deque<std::string> m_Announced;
    bool m_HasOpened = false;
    std::optional<Rows> m_CaughtUp;
    std::thread m_Thread;
};

} // namespace server
