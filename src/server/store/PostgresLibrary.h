#pragma once

#include <libpq-fe.h>
#include <memory>
#include <string>

namespace server {

/// PostgreSQL's client library, loaded when a database at a postgres:// address is first opened: a program that never
/// opens one, such as the game on its own server, does not load it and its many dependencies as it starts.
struct PostgresLibrary {
    decltype(&::PQclear) PQclear;
    decltype(&::PQcmdTuples) PQcmdTuples;
    decltype(&::PQconnectdbParams) PQconnectdbParams;
    decltype(&::PQconsumeInput) PQconsumeInput;
    decltype(&::PQenterPipelineMode) PQenterPipelineMode;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQexitPipelineMode) PQexitPipelineMode;
    decltype(&::PQexec) PQexec;
    decltype(&::PQfinish) PQfinish;
    decltype(&::PQfreemem) PQfreemem;
    decltype(&::PQftype) PQftype;
    decltype(&::PQgetResult) PQgetResult;
    decltype(&::PQgetisnull) PQgetisnull;
    decltype(&::PQgetlength) PQgetlength;
    decltype(&::PQgetvalue) PQgetvalue;
    decltype(&::PQnfields) PQnfields;
    decltype(&::PQnotifies) PQnotifies;
    decltype(&::PQntuples) PQntuples;
    decltype(&::PQpipelineSync) PQpipelineSync;
    decltype(&::PQresultErrorField) PQresultErrorField;
    decltype(&::PQresultStatus) PQresultStatus;
    decltype(&::PQsendPrepare) PQsendPrepare;
    decltype(&::PQsendQueryParams) PQsendQueryParams;
    decltype(&::PQsendQueryPrepared) PQsendQueryPrepared;
    decltype(&::PQsocket) PQsocket;
    decltype(&::PQstatus) PQstatus;
};

/// Loads the library the first time. Throws StorageError (unavailable) when it is not installed.
const PostgresLibrary& Libpq();

struct PostgresHandleDeleter {
    void operator()(PGconn* connection) const { Libpq().PQfinish(connection); }
};
using PostgresHandle = std::unique_ptr<PGconn, PostgresHandleDeleter>;

/// A connection to the database at a postgres:// address. Throws StorageError (unavailable) when it cannot be opened.
PostgresHandle ConnectToPostgres(const std::string& address);

/// Only the first line of one of PostgreSQL's messages: it goes on to quote the row, which may hold a player's text.
std::string FirstLine(const char* message);

} // namespace server
