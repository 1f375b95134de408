#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// The database could not do what was asked of it.
class StorageError : public std::runtime_error {
public:
    enum class Kind {
        Unavailable, ///< Unreachable, locked, damaged or full: nothing is wrong with the call itself.
        Conflict,    ///< Another server changed the same rows; running the transaction again will do.
        Statement,   ///< The statement is wrong or breaks a constraint.
    };

    StorageError(Kind kind, const std::string& message) : std::runtime_error(message), m_Kind(kind) {}
    Kind GetKind() const { return m_Kind; }

private:
    Kind m_Kind;
};

/// A parameter of a statement, or a column of a row.
class SqlValue {
public:
    using Variant = std::variant<std::monostate, std::int64_t, std::string>;

    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(std::integral auto number) : m_Value(static_cast<std::int64_t>(number)) {}
    SqlValue(std::string text) : m_Value(std::move(text)) {}
    SqlValue(std::string_view text) : m_Value(std::string(text)) {}
    SqlValue(const char* text) : m_Value(std::string(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    /// NULL reads as 0 and as empty text.
    std::int64_t Int64() const;
    int Int() const { return static_cast<int>(Int64()); }
    std::string Text() const;
    const Variant& Get() const { return m_Value; }

private:
    Variant m_Value;
};

using Row = std::vector<SqlValue>;

/// Whether the address names a database that several connections may write at the same time.
bool IsSharedAddress(std::string_view address);

class Connection;

/// One connection to SQLite or PostgreSQL, for use on one thread. Write SQL that both accept: TEXT and BIGINT columns,
/// '?' parameters, ON CONFLICT. Everything throws StorageError on failure.
class Database {
public:
    /// The address is a postgres:// URL, the path of a SQLite file, or ":memory:".
    explicit Database(const std::string& address);
    ~Database();

    /// Returns the number of rows changed.
    template <typename... Values>
    int Execute(std::string_view sql, const Values&... values) {
        const std::array<SqlValue, sizeof...(Values)> parameters{SqlValue(values)...};
        return Run(sql, parameters, nullptr);
    }

    /// A change whose outcome the caller does not read. On a shared database it is sent with the next statement that
    /// is read, or with the commit, and a failure is reported there.
    template <typename... Values>
    void Write(std::string_view sql, const Values&... values) {
        const std::array<SqlValue, sizeof...(Values)> parameters{SqlValue(values)...};
        WriteValues(sql, parameters);
    }

    /// Asks a question ahead of the Query that will ask it with the same values, so that on a shared database it goes
    /// with the next statement sent. Between the two, the transaction changes nothing that the question reads.
    template <typename... Values>
    void Prefetch(std::string_view sql, const Values&... values) {
        const std::array<SqlValue, sizeof...(Values)> parameters{SqlValue(values)...};
        PrefetchValues(sql, parameters);
    }

    template <typename... Values>
    std::vector<Row> Query(std::string_view sql, const Values&... values) {
        std::vector<Row> rows;
        const std::array<SqlValue, sizeof...(Values)> parameters{SqlValue(values)...};
        Run(sql, parameters, &rows);
        return rows;
    }

    template <typename... Values>
    std::optional<Row> QueryRow(std::string_view sql, const Values&... values) {
        std::vector<Row> rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The first column of the first row; NULL when there is no row.
    template <typename... Values>
    SqlValue QueryValue(std::string_view sql, const Values&... values) {
        const std::optional<Row> row = QueryRow(sql, values...);
        return row ? row->front() : SqlValue();
    }

    /// Runs statements separated by ';', without parameters.
    void ExecuteScript(std::string_view script);

    /// Whether other servers may be using the same database at the same time.
    bool IsShared() const;
    /// See Connection::GetSync.
    std::function<void()> GetSync() const;

private:
    friend class Transaction;

    int Run(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>* rows);
    void WriteValues(std::string_view sql, std::span<const SqlValue> values);
    void PrefetchValues(std::string_view sql, std::span<const SqlValue> values);

    std::unique_ptr<Connection> m_Connection;
};

/// A transaction, or a savepoint inside one, that rolls back unless it is committed. SQLite runs one at a time; on
/// PostgreSQL each sees the database as it was when it began, and of two that change the same row only one commits.
class Transaction {
public:
    enum class Scope { Outermost, Nested };

    explicit Transaction(Database& database, Scope scope = Scope::Outermost);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& m_Database;
    Scope m_Scope;
    bool m_IsOpen = true;
};

} // namespace server
