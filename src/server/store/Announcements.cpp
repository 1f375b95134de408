#include "server/store/Announcements.h"

#include "server/frame/Log.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr std::chrono::seconds kRetryInterval(3);
constexpr std::string_view kUndefinedTable = "42P01";

} // namespace

AnnouncementListener::AnnouncementListener(std::string address, std::string channel, std::string catchUp)
    : m_Address(std::move(address)), m_Channel(std::move(channel)), m_CatchUp(std::move(catchUp)) {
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
        // Asked once it listens, so that nothing falls between the two: what both bring is heard twice.
        if (!m_CatchUp.empty()) {
            m_CaughtUp = CatchUp(handle.get());
        }
        m_Handle = std::move(handle);
        m_HasOpened = true;
    } catch (const StorageError& error) {
        LogError("What the other servers announce is not heard for now: " + std::string(error.what()));
    }
}

AnnouncementListener::Rows AnnouncementListener::CatchUp(PGconn* handle) const {
    PGresult* result = Libpq().PQexec(handle, m_CatchUp.c_str());
    const bool isAnswered = Libpq().PQresultStatus(result) == PGRES_TUPLES_OK;
    // Before the first server has made its tables, nothing has been kept.
    const char* state = Libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE);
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
