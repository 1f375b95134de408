#include "server/store/Database.h"

#include "contract/TextParsing.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <fmt/format.h>
#include <map>

namespace server {
namespace {

constexpr size_t kMaxPreparedStatements = 512;

QString ToQt(std::string_view text) {
    // A null QString would be bound as NULL.
    return text.empty() ? QStringLiteral("") : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ToVariant(const SqlValue& value) {
    if (value.IsNull()) {
        return {};
    }
    const auto* text = std::get_if<std::string>(&value.Get());
    return text ? QVariant(ToQt(*text)) : QVariant(static_cast<qlonglong>(value.Int64()));
}

SqlValue FromVariant(const QVariant& value) {
    if (value.isNull()) {
        return {};
    }
    return value.typeId() == QMetaType::QString ? SqlValue(value.toString().toStdString()) : value.toLongLong();
}

StorageError::Kind ClassifyPostgres(const QString& state) {
    // Under snapshot isolation two transactions that insert the same key are told so with a unique violation: the
    // later one, run again, sees the first one's row.
    if (state == "40001" || state == "40P01" || state == "23505") {
        return StorageError::Kind::Conflict;
    }
    const bool isStatement = state.startsWith("22") || state.startsWith("23") || state.startsWith("42");
    return isStatement ? StorageError::Kind::Statement : StorageError::Kind::Unavailable;
}

StorageError::Kind ClassifySqlite(const QString& code) {
    // None (the driver's own complaint), SQLITE_ERROR, _TOOBIG, _CONSTRAINT, _MISMATCH and _RANGE.
    const bool isStatement = code.isEmpty() || QList{1, 18, 19, 20, 25}.contains(code.toInt() & 0xFF);
    return isStatement ? StorageError::Kind::Statement : StorageError::Kind::Unavailable;
}

} // namespace

std::int64_t SqlValue::Int64() const {
    const auto* number = std::get_if<std::int64_t>(&m_Value);
    return number ? *number : 0;
}

std::string SqlValue::Text() const {
    const auto* text = std::get_if<std::string>(&m_Value);
    return text ? *text : std::string();
}

/// The Qt side of a Database.
struct Database::Connection {
    QString Name;
    bool IsPostgres = false;
    std::unique_ptr<QLockFile> Lock;
    QSqlDatabase Handle;
    std::map<std::string, QSqlQuery, std::less<>> Prepared;

    Connection() {
        static std::atomic<int> count = 0;
        Name = QStringLiteral("hexbound-%1").arg(++count);
    }

    ~Connection() {
        Prepared.clear();
        Handle = {};
        QSqlDatabase::removeDatabase(Name);
    }

    [[noreturn]] void Fail(const QSqlError& error) const {
        const QString code = error.nativeErrorCode();
        // Only the first line: PostgreSQL goes on to quote the row, which may hold a player's text.
        const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
        throw StorageError(IsPostgres ? ClassifyPostgres(code) : ClassifySqlite(code),
                           text.section('\n', 0, 0).toStdString());
    }

    QVariant ExecuteOnce(std::string_view sql) const {
        QSqlQuery query(Handle);
        if (!query.exec(ToQt(sql))) {
            Fail(query.lastError());
        }
        return query.next() ? query.value(0) : QVariant();
    }

    QSqlQuery& Prepare(std::string_view sql) {
        if (const auto found = Prepared.find(sql); found != Prepared.end()) {
            return found->second;
        }
        if (Prepared.size() >= kMaxPreparedStatements) {
            Prepared.clear();
        }
        QSqlQuery query(Handle);
        if (!query.prepare(ToQt(sql))) {
            Fail(query.lastError());
        }
        return Prepared.emplace(sql, std::move(query)).first->second;
    }

    void OpenPostgres(const QUrl& url) {
        IsPostgres = true;
        Handle = QSqlDatabase::addDatabase("QPSQL", Name);
        Handle.setHostName(url.host());
        Handle.setPort(url.port());
        Handle.setUserName(url.userName());
        Handle.setPassword(url.password());
        Handle.setDatabaseName(url.path().mid(1));
        Handle.setConnectOptions("connect_timeout=5;" + url.query(QUrl::FullyDecoded).replace('&', ';'));
        if (!Handle.open()) {
            Fail(Handle.lastError());
        }
        ExecuteOnce("SET client_min_messages = error");
    }

    void LockFile(const QString& path) {
        Lock = std::make_unique<QLockFile>(path + ".lock");
        Lock->setStaleLockTime(0);
        if (!Lock->tryLock()) {
            const bool isTaken = Lock->error() == QLockFile::LockFailedError;
            throw StorageError(StorageError::Kind::Unavailable,
                               isTaken ? "another copy of the game is using it" : "its folder cannot be written to");
        }
    }

    void OpenSqlite(const QString& path) {
        if (path != ":memory:") {
            LockFile(path);
        }
        Handle = QSqlDatabase::addDatabase("QSQLITE", Name);
        Handle.setDatabaseName(path);
        Handle.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
        if (!Handle.open()) {
            Fail(Handle.lastError());
        }
        // Before anything is written, so that a damaged file stays exactly as it was found.
        if (ExecuteOnce("PRAGMA quick_check(1)").toString() != "ok") {
            throw StorageError(StorageError::Kind::Unavailable, "it is damaged");
        }
        ExecuteOnce("PRAGMA journal_mode = WAL");
        ExecuteOnce("PRAGMA synchronous = FULL");
        ExecuteOnce("PRAGMA foreign_keys = ON");
    }
};

bool IsSharedAddress(std::string_view address) {
    return address.starts_with("postgres://") || address.starts_with("postgresql://");
}

Database::Database(const std::string& address) : m_Connection(std::make_unique<Connection>()) {
    if (IsSharedAddress(address)) {
        m_Connection->OpenPostgres(QUrl(ToQt(address)));
        return;
    }
    try {
        m_Connection->OpenSqlite(ToQt(address));
    } catch (const StorageError& error) {
        throw StorageError(
            StorageError::Kind::Unavailable,
            fmt::format("The save file {} cannot be opened: {}. It has been left as it is.", address, error.what()));
    }
}

Database::~Database() = default;

bool Database::IsShared() const {
    return m_Connection->IsPostgres;
}

void Database::ExecuteScript(std::string_view script) {
    for (const std::string& statement : TextParsing::Split(script, ';')) {
        if (!TextParsing::Trim(statement).empty()) {
            m_Connection->ExecuteOnce(statement);
        }
    }
}

int Database::Run(std::string_view sql, const std::vector<SqlValue>& values, std::vector<Row>* rows) {
    QSqlQuery& query = m_Connection->Prepare(sql);
    for (size_t i = 0; i < values.size(); ++i) {
        query.bindValue(static_cast<int>(i), ToVariant(values[i]));
    }
    if (!query.exec()) {
        m_Connection->Fail(query.lastError());
    }
    const int changed = query.numRowsAffected();
    const int columns = rows ? query.record().count() : 0;
    while (rows && query.next()) {
        Row& row = rows->emplace_back();
        for (int column = 0; column < columns; ++column) {
            row.push_back(FromVariant(query.value(column)));
        }
    }
    if (query.lastError().isValid()) {
        m_Connection->Fail(query.lastError());
    }
    query.finish();
    return changed;
}

Transaction::Transaction(Database& database, Scope scope) : m_Database(database), m_Scope(scope) {
    if (scope == Scope::Nested) {
        database.ExecuteScript("SAVEPOINT nested");
    } else {
        // PostgreSQL's serializable level locks whole index pages, so on tables that are small next to the number
        // of players nearly every pair of calls conflicts and most of the work is thrown away. Snapshot isolation still
        // lets only one of two transactions that change the same row commit.
        database.ExecuteScript(database.IsShared() ? "BEGIN ISOLATION LEVEL REPEATABLE READ" : "BEGIN IMMEDIATE");
    }
}

Transaction::~Transaction() {
    if (!m_IsOpen) {
        return;
    }
    try {
        m_Database.ExecuteScript(m_Scope == Scope::Nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const StorageError&) {
        // The database has ended the transaction itself, and the error that made it do so is on its way up.
    }
}

void Transaction::Commit() {
    m_Database.ExecuteScript(m_Scope == Scope::Nested ? "RELEASE nested" : "COMMIT");
    m_IsOpen = false;
}

} // namespace server
