#include "server/store/Connection.h"
#include "server/store/PostgresLibrary.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <list>
#include <map>

namespace server {
namespace {

constexpr size_t kMaxPreparedStatements = 512;
// Of PostgreSQL's own type numbers, those that come back as numbers.
enum NumberType : Oid {
    kBool = 16,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kNumeric = 1700
};

StorageError::Kind Classify(std::string_view state) {
    // Under snapshot isolation two transactions that insert the same key are told so with a unique violation: the
    // later one, run again, sees the first one's row.
    if (state == "40001" || state == "40P01" || state == "23505") {
        return StorageError::Kind::Conflict;
    }
    const bool isStatement = state.starts_with("22") || state.starts_with("23") || state.starts_with("42");
    return isStatement ? StorageError::Kind::Statement : StorageError::Kind::Unavailable;
}

/// '?' parameters as PostgreSQL's $1, $2 and on, outside quoted text.
std::string NumberParameters(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    int count = 0;
    char quote = 0;
    for (const char c : sql) {
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            numbered += fmt::format("${}", ++count);
            continue;
        }
        numbered += c;
    }
    return numbered;
}

SqlValue ReadValue(const PGresult* result, int row, int column) {
    if (Libpq().PQgetisnull(result, row, column)) {
        return {};
    }
    const char* text = Libpq().PQgetvalue(result, row, column);
    const std::string_view value(text, static_cast<size_t>(Libpq().PQgetlength(result, row, column)));
    switch (Libpq().PQftype(result, column)) {
    case kBool:
        return value == "t" ? 1 : 0;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: {
        std::int64_t number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        return number;
    }
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return std::llround(std::strtod(text, nullptr));
    default:
        return std::string(value);
    }
}

struct ResultDeleter {
    void operator()(PGresult* result) const { Libpq().PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

using Parameters = std::vector<std::optional<std::string>>;

Parameters ToText(std::span<const SqlValue> values) {
    Parameters parameters;
    parameters.reserve(values.size());
    for (const SqlValue& value : values) {
        if (value.IsNull()) {
            parameters.emplace_back();
        } else if (const auto* text = std::get_if<std::string>(&value.Get())) {
            parameters.emplace_back(*text);
        } else {
            parameters.emplace_back(std::to_string(value.Int64()));
        }
    }
    return parameters;
}

/// A statement waiting to be sent, with its parameters as text.
struct Outgoing {
    std::string Name; ///< The prepared statement's, or empty for a statement sent as it is.
    std::string Sql;  ///< Set when the statement is to be prepared first, or sent as it is.
    std::string Key;  ///< The statement as the caller wrote it, under which it is kept once prepared.
    Parameters Values;
    std::vector<Row>* Rows = nullptr;
    int Changed = 0;
    int Generation = 0; ///< Of the kept statements when this one was made; those of an older one are not kept.
};

/// A question sent ahead of the Run that asks it, and its rows once they have come.
struct Prefetched {
    std::string Sql;
    Parameters Values;
    std::vector<Row> Rows;
    bool IsAnswered = false;
};

/// One connection to PostgreSQL. Statements are prepared once and kept; a transaction's BEGIN goes in the same message
/// as its first statement, and writes whose outcome nobody reads go with the next statement or with the COMMIT, so
/// that a call waits for as few round trips as its reads allow.
class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& address) : m_Handle(ConnectToPostgres(address)) {
        ExecuteOnce("SET client_min_messages = error");
    }

    int Run(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>* rows) override {
        if (rows && TakePrefetched(sql, values, *rows)) {
            return 0;
        }
        m_Outgoing.push_back(MakeOutgoing(sql, values));
        m_Outgoing.back().Rows = rows;
        return Send();
    }

    void Write(std::string_view sql, std::span<const SqlValue> values) override {
        m_Outgoing.push_back(MakeOutgoing(sql, values));
        if (!m_IsInTransaction) {
            Send();
        }
    }

    void Prefetch(std::string_view sql, std::span<const SqlValue> values) override {
        Outgoing outgoing = MakeOutgoing(sql, values);
        outgoing.Rows = &m_Prefetched.emplace_back(Prefetched{std::string(sql), outgoing.Values}).Rows;
        m_Outgoing.push_back(std::move(outgoing));
    }

    void ExecuteOnce(std::string_view sql) override {
        m_Outgoing.push_back({.Sql = std::string(sql)});
        Send();
    }

    void Begin() override {
        // PostgreSQL's serializable level locks whole index pages, so on tables that are small next to the number
        // of players nearly every pair of calls conflicts and most of the work is thrown away. Snapshot isolation still
        // lets only one of two transactions that change the same row commit.
        // Prepared like any other statement, so that PostgreSQL does not parse it anew for every call.
        m_Outgoing.push_back(MakeOutgoing("BEGIN ISOLATION LEVEL REPEATABLE READ", {}));
        m_IsInTransaction = true;
        m_HasBegun = false;
    }

    void Commit() override {
        if (!m_HasBegun && m_Outgoing.size() == 1) {
            // Nothing was asked of the transaction, so it need not start.
            m_Outgoing.clear();
        } else {
            m_Outgoing.push_back(MakeOutgoing("COMMIT", {}));
            Send();
        }
        m_IsInTransaction = false;
        m_Prefetched.clear();
    }

    void Rollback() override {
        const bool hasBegun = m_HasBegun;
        m_Outgoing.clear();
        m_Prefetched.clear();
        m_IsInTransaction = false;
        if (hasBegun) {
            ExecuteOnce("ROLLBACK");
        }
    }

    bool IsShared() const override { return true; }

private:
    [[noreturn]] void Fail(const PGresult* result) const {
        const char* state = result ? Libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const char* primary = result ? Libpq().PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        throw StorageError(Classify(state ? state : ""),
                           FirstLine(primary ? primary : Libpq().PQerrorMessage(m_Handle.get())));
    }

    bool TakePrefetched(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>& rows) {
        if (m_Prefetched.empty()) {
            return false;
        }
        const Parameters parameters = ToText(values);
        const auto found = std::ranges::find_if(
            m_Prefetched, [&](const Prefetched& ahead) { return ahead.Sql == sql && ahead.Values == parameters; });
        if (found == m_Prefetched.end()) {
            return false;
        }
        if (!found->IsAnswered) {
            Send();
        }
        rows.insert(rows.end(), std::make_move_iterator(found->Rows.begin()),
                    std::make_move_iterator(found->Rows.end()));
        m_Prefetched.erase(found);
        return true;
    }

    Outgoing MakeOutgoing(std::string_view sql, std::span<const SqlValue> values) {
        Outgoing outgoing{.Values = ToText(values)};
        if (const auto found = m_Prepared.find(sql); found != m_Prepared.end()) {
            outgoing.Name = found->second;
            return outgoing;
        }
        if (m_Prepared.size() >= kMaxPreparedStatements) {
            m_Outgoing.push_back({.Sql = "DEALLOCATE ALL"});
            m_Prepared.clear();
            ++m_Generation;
        }
        outgoing.Generation = m_Generation;
        outgoing.Name = fmt::format("s{}", ++m_PreparedCount);
        outgoing.Sql = NumberParameters(sql);
        outgoing.Key = std::string(sql);
        return outgoing;
    }

    void Dispatch(const Outgoing& outgoing) {
        PGconn* handle = m_Handle.get();
        bool isSent = true;
        if (outgoing.Name.empty()) {
            isSent = Libpq().PQsendQueryParams(handle, outgoing.Sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        } else {
            std::vector<const char*> parameters;
            for (const auto& parameter : outgoing.Values) {
                parameters.push_back(parameter ? parameter->c_str() : nullptr);
            }
            const auto count = static_cast<int>(parameters.size());
            if (!outgoing.Sql.empty()) {
                isSent = Libpq().PQsendPrepare(handle, outgoing.Name.c_str(), outgoing.Sql.c_str(), count, nullptr);
            }
            isSent = isSent && Libpq().PQsendQueryPrepared(handle, outgoing.Name.c_str(), count, parameters.data(),
                                                           nullptr, nullptr, 0);
        }
        if (!isSent) {
            Fail(nullptr);
        }
    }

    /// Reads one statement's results; returns the first failure among them, if any.
    Result Collect(Outgoing& outgoing) {
        Result failure;
        const bool isPreparing = !outgoing.Name.empty() && !outgoing.Sql.empty();
        for (int i = isPreparing ? 0 : 1; i < 2; ++i) {
            while (Result result{Libpq().PQgetResult(m_Handle.get())}) {
                const ExecStatusType status = Libpq().PQresultStatus(result.get());
                if (i == 0 && status == PGRES_COMMAND_OK && outgoing.Generation == m_Generation) {
                    m_Prepared.emplace(outgoing.Key, outgoing.Name);
                }
                if (status == PGRES_FATAL_ERROR || status == PGRES_PIPELINE_ABORTED) {
                    if (!failure && status == PGRES_FATAL_ERROR) {
                        failure = std::move(result);
                    }
                    continue;
                }
                if (status == PGRES_TUPLES_OK && outgoing.Rows) {
                    ReadRows(result.get(), *outgoing.Rows);
                }
                const char* changed = Libpq().PQcmdTuples(result.get());
                outgoing.Changed = changed && *changed ? std::atoi(changed) : 0;
            }
        }
        return failure;
    }

    static void ReadRows(const PGresult* result, std::vector<Row>& rows) {
        const int columns = Libpq().PQnfields(result);
        for (int row = 0; row < Libpq().PQntuples(result); ++row) {
            Row& values = rows.emplace_back();
            values.reserve(static_cast<size_t>(columns));
            for (int column = 0; column < columns; ++column) {
                values.push_back(ReadValue(result, row, column));
            }
        }
    }

    /// Sends what waits in one message, and reads every answer. Returns the rows changed by the last statement.
    int Send() {
        std::vector<Outgoing> outgoing = std::exchange(m_Outgoing, {});
        PGconn* handle = m_Handle.get();
        if (!Libpq().PQenterPipelineMode(handle)) {
            Fail(nullptr);
        }
        for (const Outgoing& statement : outgoing) {
            Dispatch(statement);
        }
        if (!Libpq().PQpipelineSync(handle)) {
            Fail(nullptr);
        }
        Result failure;
        for (Outgoing& statement : outgoing) {
            Result failed = Collect(statement);
            if (failed && !failure) {
                failure = std::move(failed);
            }
        }
        Result synced{Libpq().PQgetResult(handle)};
        const bool isSynced = synced && Libpq().PQresultStatus(synced.get()) == PGRES_PIPELINE_SYNC;
        Libpq().PQexitPipelineMode(handle);
        if (m_IsInTransaction) {
            m_HasBegun = true;
        }
        if (failure || !isSynced) {
            m_Prefetched.clear();
            Fail(failure.get());
        }
        for (Prefetched& ahead : m_Prefetched) {
            ahead.IsAnswered = true;
        }
        return outgoing.empty() ? 0 : outgoing.back().Changed;
    }

    PostgresHandle m_Handle;
    std::map<std::string, std::string, std::less<>> m_Prepared;
    int m_PreparedCount = 0;
    int m_Generation = 0;
    std::vector<Outgoing> m_Outgoing;
    std::list<Prefetched> m_Prefetched;
    bool m_IsInTransaction = false;
    bool m_HasBegun = false;
};

} // namespace

std::unique_ptr<Connection> OpenPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

} // namespace server
