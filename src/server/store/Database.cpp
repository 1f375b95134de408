/*
 * Picks SQLite or PostgreSQL from the address and passes each statement on to the one connection
 * it opened. The connection decides when a statement is sent, so a failed write may surface at a
 * later call. A Transaction works on that same connection: it begins in its constructor, and its
 * destructor undoes whatever Commit has not finished.
 */
#include "server/store/Database.h"

#include "contract/TextParsing.h"
#include "server/store/Connection.h"

#include <fmt/format.h>

namespace server {

std::int64_t SqlValue::Int64() const {
    // Nothing is converted: a value that holds the text "12" reads as 0 here.
    const auto* number = std::get_if<std::int64_t>(&m_Value);
    return number ? *number : 0;
}

std::string SqlValue::Text() const {
    const auto* text = std::get_if<std::string>(&m_Value);
    return text ? *text : std::string();
}

bool IsSharedAddress(std::string_view address) {
    return address.starts_with("postgres://") || address.starts_with("postgresql://");
}

Database::Database(const std::string& address) {
    if (IsSharedAddress(address)) {
        m_Connection = OpenPostgres(address);
        return;
    }
    try {
        m_Connection = OpenSqlite(address);
    } catch (const StorageError& error) {
        throw StorageError(
            StorageError::Kind::Unavailable,
            fmt::format("The save file {} cannot be opened: {}. It has been left as it is.", address, error.what()));
    }
}

Database::~Database() = default;

bool Database::IsShared() const {
    return m_Connection->IsShared();
}

std::function<void()> Database::GetSync() const {
    return m_Connection->GetSync();
}

void Database::ExecuteScript(std::string_view script) {
    // A script that ends in ';' and a line break leaves a blank last piece, which is no statement
    // and is skipped.
    for (const std::string& statement : TextParsing::Split(script, ';')) {
        if (!TextParsing::Trim(statement).empty()) {
            m_Connection->ExecuteOnce(statement);
        }
    }
}

int Database::Run(std::string_view sql, std::span<const SqlValue> values, std::vector<Row>* rows) {
    return m_Connection->Run(sql, values, rows);
}

void Database::WriteValues(std::string_view sql, std::span<const SqlValue> values) {
    m_Connection->Write(sql, values);
}

void Database::PrefetchValues(std::string_view sql, std::span<const SqlValue> values) {
    m_Connection->Prefetch(sql, values);
}

Transaction::Transaction(Database& database, Scope scope) : m_Database(database), m_Scope(scope) {
    if (scope == Scope::Nested) {
        database.m_Connection->ExecuteOnce("SAVEPOINT nested");
    } else {
        database.m_Connection->Begin();
    }
}

Transaction::~Transaction() {
    if (!m_IsOpen) {
        return;
    }
    try {
        if (m_Scope == Scope::Nested) {
            // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow. The
            // name then means the enclosing savepoint again, if there is one.
            m_Database.m_Connection->ExecuteOnce("ROLLBACK TO nested");
            m_Database.m_Connection->ExecuteOnce("RELEASE nested");
        } else {
            m_Database.m_Connection->Rollback();
        }
    } catch (const StorageError&) {
        // The database has ended the transaction itself, and the error that made it do so is on its way up.
    }
}

void Transaction::Commit() {
    if (m_Scope == Scope::Nested) {
        m_Database.m_Connection->ExecuteOnce("RELEASE nested");
    } else {
        m_Database.m_Connection->Commit();
    }
    // Reached only when the commit did not throw; otherwise the destructor still rolls back.
    m_IsOpen = false;
}

} // namespace server
