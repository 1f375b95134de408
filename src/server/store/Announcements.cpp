#include "server/store/Announcements.h"

#include "server/frame/Log.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr std::chrono::seconds kRetryInterval(3);

} // namespace

AnnouncementListener::AnnouncementListener(std::string address, std::string channel)
    : m_Address(std::move(address)), m_Channel(std::move(channel)) {
    Open();
}

void AnnouncementListener::Open() {
    m_LastAttempt = std::chrono::steady_clock::now();
    try {
        PostgresHandle handle = ConnectToPostgres(m_Address);
        PGresult* result = Libpq().PQexec(handle.get(), ("LISTEN " + m_Channel).c_str());
        const bool isListening = Libpq().PQresultStatus(result) == PGRES_COMMAND_OK;
        Libpq().PQclear(result);
        if (!isListening) {
            throw StorageError(StorageError::Kind::Unavailable, FirstLine(Libpq().PQerrorMessage(handle.get())));
        }
        m_Handle = std::move(handle);
    } catch (const StorageError& error) {
        LogError("What the other servers announce is not heard for now: " + std::string(error.what()));
    }
}

std::vector<std::string> AnnouncementListener::Take() {
    if (!m_Handle && std::chrono::steady_clock::now() - m_LastAttempt >= kRetryInterval) {
        Open();
    }
    std::vector<std::string> taken;
    if (!m_Handle) {
        return taken;
    }
    if (!Libpq().PQconsumeInput(m_Handle.get())) {
        LogError("What the other servers announce is not heard for now: " +
                 FirstLine(Libpq().PQerrorMessage(m_Handle.get())));
        m_Handle.reset();
        return taken;
    }
    while (taken.size() < kMaxTaken) {
        PGnotify* notice = Libpq().PQnotifies(m_Handle.get());
        if (!notice) {
            break;
        }
        taken.emplace_back(notice->extra);
        Libpq().PQfreemem(notice);
    }
    return taken;
}

} // namespace server
