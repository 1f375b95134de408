#pragma once

#include "server/store/Database.h"

#include <span>

namespace server {

/// What Database asks of SQLite or of PostgreSQL, on one open connection.
class Connection {
public:
    virtual ~Connection() = default;

    /// Runs a statement, with '?' parameters, and returns the number of rows changed; fills the rows when given them.
    virtual int Run(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>* rows) = 0;
    /// Runs a statement whose outcome nobody reads. It may wait to be sent with the next statement or the commit.
    virtual void Write(std::string_view sql, std::span<const SqlValue> values) = 0;
    /// Sends a question with the next statement; a Run of the same statement and values then takes its rows.
    virtual void Prefetch(std::string_view sql, std::span<const SqlValue> values) = 0;
    /// Runs one statement without parameters.
    virtual void ExecuteOnce(std::string_view sql) = 0;

    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    virtual bool IsShared() const = 0;
    /// What makes every commit so far durable, where a commit returns before it reaches the disk. Any thread may call
    /// it, for as long as it is kept. Empty where each commit is durable as it returns.
    virtual std::function<void()> GetSync() const { return {}; }
};

/// Throws StorageError when the file cannot be opened, is locked by another copy, or is damaged.
std::unique_ptr<Connection> OpenSqlite(const std::string& path);
/// The address is a postgres:// URL; options in its query go to the connection, as with sslmode=require.
std::unique_ptr<Connection> OpenPostgres(const std::string& address);

} // namespace server
