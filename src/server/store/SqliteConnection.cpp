#include "server/store/Connection.h"

#include "net/HeldFile.h"
#include "server/store/LogFlusher.h"

#include <cmath>
#include <map>
#include <sqlite3.h>

namespace server {
namespace {

constexpr size_t kMaxPreparedStatements = 512;
constexpr int kBusyMilliseconds = 1000;

StorageError::Kind Classify(int code) {
    // SQLITE_ERROR, _TOOBIG, _CONSTRAINT, _MISMATCH and _RANGE are the statement's fault; the rest the file's.
    switch (code & 0xFF) {
    case SQLITE_ERROR:
    case SQLITE_TOOBIG:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
        return StorageError::Kind::Statement;
    default:
        return StorageError::Kind::Unavailable;
    }
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return std::llround(sqlite3_column_double(statement, column));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

/// A SQLite file, or a database in memory, with the statements it has prepared kept for the next use.
class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const std::string& path) {
        if (path != ":memory:") {
            LockFile(path);
        }
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2(path.c_str(), &handle,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        m_Handle.reset(handle);
        if (opened != SQLITE_OK) {
            Fail(opened);
        }
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
        // Before anything is written, so that a damaged file stays exactly as it was found.
        std::vector<Row> check;
        Run("PRAGMA quick_check(1)", {}, &check);
        if (check.empty() || check.front().front().Text() != "ok") {
            throw StorageError(StorageError::Kind::Unavailable, "it is damaged");
        }
        ExecuteOnce("PRAGMA journal_mode = WAL");
        ExecuteOnce("PRAGMA foreign_keys = ON");
        // Each call of a round runs in a savepoint of its own, whose statement journals would otherwise be files made
        // and deleted for every call.
        ExecuteOnce("PRAGMA temp_store = MEMORY");
        // A commit then only writes the log, and the flush that makes it durable waits for GetSync: a server flushes
        // the commits of one round of calls while it runs the next. Without the log's file, each commit flushes.
        ExecuteOnce("SELECT COUNT(*) FROM sqlite_master");
        m_Log = path == ":memory:" ? nullptr : LogFlusher::Open(path);
        ExecuteOnce(m_Log ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    }

    int Run(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>* rows) override {
        sqlite3_stmt* statement = Prepare(sql);
        const Finisher finisher{statement};
        if (static_cast<size_t>(sqlite3_bind_parameter_count(statement)) != values.size()) {
            throw StorageError(StorageError::Kind::Statement, "The statement takes another number of parameters");
        }
        for (size_t i = 0; i < values.size(); ++i) {
            Bind(statement, static_cast<int>(i) + 1, values[i]);
        }
        const int columns = sqlite3_column_count(statement);
        for (;;) {
            const int stepped = sqlite3_step(statement);
            if (stepped == SQLITE_DONE) {
                break;
            }
            if (stepped != SQLITE_ROW) {
                Fail(stepped);
            }
            if (rows) {
                Row& row = rows->emplace_back();
                row.reserve(static_cast<size_t>(columns));
                for (int column = 0; column < columns; ++column) {
                    row.push_back(ReadColumn(statement, column));
                }
            }
        }
        return sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes(m_Handle.get());
    }

    void Write(std::string_view sql, std::span<const SqlValue> values) override { Run(sql, values, nullptr); }

    // Nothing waits on a round trip here, so the question is asked when it is needed.
    void Prefetch(std::string_view, std::span<const SqlValue>) override {}

    void ExecuteOnce(std::string_view sql) override { Run(sql, {}, nullptr); }

    void Begin() override { Run("BEGIN IMMEDIATE", {}, nullptr); }
    void Commit() override { Run("COMMIT", {}, nullptr); }
    void Rollback() override { Run("ROLLBACK", {}, nullptr); }

    bool IsShared() const override { return false; }

    std::function<void()> GetSync() const override {
        if (!m_Log) {
            return {};
        }
        return [log = m_Log] { log->Flush(); };
    }

private:
    struct Closer {
        void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
    };

    /// Statements prepared on the connection, finalized before it closes.
    struct PreparedStatements : std::map<std::string, sqlite3_stmt*, std::less<>> {
        PreparedStatements() = default;
        PreparedStatements(const PreparedStatements&) = delete;
        PreparedStatements& operator=(const PreparedStatements&) = delete;
        ~PreparedStatements() { Forget(); }
        void Forget() {
            for (const auto& [sql, statement] : *this) {
                sqlite3_finalize(statement);
            }
            clear();
        }
    };

    /// Resets a statement after its use, so that it holds no lock and keeps no parameter.
    struct Finisher {
        sqlite3_stmt* Statement;
        ~Finisher() {
            sqlite3_reset(Statement);
            sqlite3_clear_bindings(Statement);
        }
    };

    [[noreturn]] void Fail(int code) const {
        const char* message = m_Handle ? sqlite3_errmsg(m_Handle.get()) : sqlite3_errstr(code);
        throw StorageError(Classify(code), message);
    }

    void LockFile(const std::string& path) {
        m_Lock = std::make_unique<net::HeldFile>(path + ".lock");
        if (m_Lock->Refused() != net::HeldFile::Refusal::None) {
            const bool isTaken = m_Lock->Refused() == net::HeldFile::Refusal::HeldElsewhere;
            throw StorageError(StorageError::Kind::Unavailable,
                               isTaken ? "another copy of the game is using it" : "its folder cannot be written to");
        }
    }

    sqlite3_stmt* Prepare(std::string_view sql) {
        if (const auto found = m_Prepared.find(sql); found != m_Prepared.end()) {
            return found->second;
        }
        if (m_Prepared.size() >= kMaxPreparedStatements) {
            m_Prepared.Forget();
        }
        sqlite3_stmt* statement = nullptr;
        const int prepared = sqlite3_prepare_v3(m_Handle.get(), sql.data(), static_cast<int>(sql.size()),
                                                SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (prepared != SQLITE_OK) {
            Fail(prepared);
        }
        if (!statement) {
            throw StorageError(StorageError::Kind::Statement, "The statement is empty");
        }
        return m_Prepared.emplace(sql, statement).first->second;
    }

    void Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
        int bound = SQLITE_OK;
        if (value.IsNull()) {
            bound = sqlite3_bind_null(statement, index);
        } else if (const auto* text = std::get_if<std::string>(&value.Get())) {
            // The values outlive the statement's run, and the bindings are cleared after it.
            bound = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            bound = sqlite3_bind_int64(statement, index, value.Int64());
        }
        if (bound != SQLITE_OK) {
            Fail(bound);
        }
    }

    std::unique_ptr<net::HeldFile> m_Lock;
    std::unique_ptr<sqlite3, Closer> m_Handle;
    std::shared_ptr<const LogFlusher> m_Log;
    PreparedStatements m_Prepared;
};

} // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteConnection>(path);
}

} // namespace server
