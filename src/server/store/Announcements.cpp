/*
 * Listens on a PostgreSQL channel for what other servers announce. The constructor opens the first
 * connection, then a thread waits for notifications, queues their texts under a mutex and calls
 * m_Heard; the Take methods hand over what has gathered. When the connection is lost, the thread
 * tries again every few seconds, and each opening runs the catch-up query, if there is one, to
 * fetch what was missed. An eventfd wakes the thread when the listener is destroyed.
 */
#include "server/store/Announcements.h"

#include "server/frame/Log.h"
#include "server/store/Database.h"

#include <array>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server {
namespace {

constexpr std::chrono::seconds kRetryInterval(3);
constexpr std::string_view kUndefinedTable = "42P01";
/// Past this many announcements waiting to be taken, the oldest go.
constexpr size_t kMaxWaiting = 100'000;

} // namespace

AnnouncementListener::AnnouncementListener(std::string address, std::string channel, std::string catchUp,
                                           std::function<void()> heard)
    : m_Address(std::move(address)),
      m_Channel(std::move(channel)),
      m_CatchUp(std::move(catchUp)),
      m_Heard(std::move(heard)),
      m_Stop(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_Stop < 0) {
        throw std::runtime_error("Cannot start the listener of the other servers");
    }
    // Opened here, so that it listens once this returns.
    m_Thread = std::thread(&AnnouncementListener::Listen, this, Open());
}

// The thread uses this object's members, so it has to be joined before they go. The write makes
// m_Stop readable, which ends the wait the thread is in.
AnnouncementListener::~AnnouncementListener() {
    const std::uint64_t one = 1;
    if (::write(m_Stop, &one, sizeof one) < 0) {
        LogError("The listener of the other servers could not be stopped");
    }
    m_Thread.join();
    ::close(m_Stop);
}

std::vector<std::string> AnnouncementListener::Take() {
    const std::scoped_lock lock(m_Mutex);
    // What goes beyond kMaxTaken stays in the queue, in order, for a later call.
    const size_t count = std::min(kMaxTaken, m_Announced.size());
    std::vector<std::string> taken(std::make_move_iterator(m_Announced.begin()),
                                   std::make_move_iterator(m_Announced.begin() + static_cast<std::ptrdiff_t>(count)));
    m_Announced.erase(m_Announced.begin(), m_Announced.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
}

bool AnnouncementListener::TakeOpened() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_HasOpened, false);
}

// No value means nothing was caught up since the last call, unlike an empty list, which means the
// query brought no rows. A new opening replaces rows not yet taken.
std::optional<AnnouncementListener::Rows> AnnouncementListener::TakeCaughtUp() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_CaughtUp, std::nullopt);
}

PostgresHandle AnnouncementListener::Open() {
    try {
        PostgresHandle handle = ConnectToPostgres(m_Address);
        PGresult* result = Libpq().PQexec(handle.get(), ("LISTEN " + m_Channel).c_str());
        const bool isListening = Libpq().PQresultStatus(result) == PGRES_COMMAND_OK;
        Libpq().PQclear(result);
        if (!isListening) {
            throw StorageError(StorageError::Kind::Unavailable, FirstLine(Libpq().PQerrorMessage(handle.get())));
        }
        // Asked once it listens, so that nothing falls between the two: what both bring is heard twice.
        std::optional<Rows> caughtUp = m_CatchUp.empty() ? std::nullopt : std::optional(CatchUp(handle.get()));
        const std::scoped_lock lock(m_Mutex);
        m_CaughtUp = std::move(caughtUp);
        m_HasOpened = true;
        return handle;
    } catch (const StorageError& error) {
        // A storage failure is logged and not passed on, so the constructor can finish while the
        // database is away, and Listen goes on trying.
        LogError("What the other servers announce is not heard for now: " + std::string(error.what()));
        return nullptr;
    }
}

AnnouncementListener::Rows AnnouncementListener::CatchUp(PGconn* handle) const {
    PGresult* result = Libpq().PQexec(handle, m_CatchUp.c_str());
    const bool isAnswered = Libpq().PQresultStatus(result) == PGRES_TUPLES_OK;
    // Before the first server has made its tables, nothing has been kept.
    const char* state = Libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // The state text belongs to the result, so it is compared before PQclear frees it.
    const bool isUndefined = state && std::string_view(state) == kUndefinedTable;
    Rows rows;
    for (int row = 0; isAnswered && row < Libpq().PQntuples(result); ++row) {
        std::vector<std::string>& values = rows.emplace_back();
        for (int column = 0; column < Libpq().PQnfields(result); ++column) {
            values.emplace_back(Libpq().PQgetvalue(result, row, column));
        }
    }
    Libpq().PQclear(result);
    if (!isAnswered && !isUndefined) {
        throw StorageError(StorageError::Kind::Unavailable, FirstLine(Libpq().PQerrorMessage(handle)));
    }
    return rows;
}

void AnnouncementListener::Listen(PostgresHandle handle) {
    while (true) {
        if (!handle) {
            // There is no socket to watch yet: this is a pause between attempts, which a stop cuts
            // short.
            if (!Wait(-1, kRetryInterval)) {
                return;
            }
            handle = Open();
            // Told of the opening too, so that what was caught up is taken at once.
            if (handle && m_Heard) {
                m_Heard();
            }
            continue;
        }
        // PQsocket gives a negative number when no connection is open. The wait is then skipped
        // and the handle dropped, which leads to a new opening after the pause.
        const int socket = Libpq().PQsocket(handle.get());
        if (socket >= 0 && !Wait(socket, std::chrono::milliseconds(-1))) {
            return;
        }
        if (socket < 0 || !Hear(handle.get())) {
            handle.reset();
        }
    }
}

bool AnnouncementListener::Hear(PGconn* handle) {
    if (!Libpq().PQconsumeInput(handle)) {
        LogError("What the other servers announce is not heard for now: " + FirstLine(Libpq().PQerrorMessage(handle)));
        return false;
    }
    std::vector<std::string> heard;
    // One wake-up can bring several notifications, so the loop drains them. Each text is copied
    // before PQfreemem releases it.
    while (PGnotify* notice = Libpq().PQnotifies(handle)) {
        heard.emplace_back(notice->extra);
        Libpq().PQfreemem(notice);
    }
    if (heard.empty()) {
        return true;
    }
    {
        // The lock ends with this block, before m_Heard is called, so a callback may call Take
        // without waiting on itself.
        const std::scoped_lock lock(m_Mutex);
        m_Announced.insert(m_Announced.end(), std::make_move_iterator(heard.begin()),
                           std::make_move_iterator(heard.end()));
        while (m_Announced.size() > kMaxWaiting) {
            m_Announced.pop_front();
        }
    }
    if (m_Heard) {
        m_Heard();
    }
    return true;
}

bool AnnouncementListener::Wait(int socket, std::chrono::milliseconds time) const {
    // The stop signal comes first, so a count of 1 leaves the socket out.
    std::array<pollfd, 2> watched{{{m_Stop, POLLIN, 0}, {socket, POLLIN, 0}}};
    const int count = socket >= 0 ? 2 : 1;
    // A signal can interrupt poll; the wait then starts over with the full time.
    while (::poll(watched.data(), count, static_cast<int>(time.count())) < 0 && errno == EINTR) {
    }
    // False means stop. Nothing here reads m_Stop, so once written it stays readable and later
    // waits answer the same.
    return (watched[0].revents & POLLIN) == 0;
}

} // namespace server
