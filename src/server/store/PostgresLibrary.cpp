/*
 * Connects to PostgreSQL through a client library that is opened at run time and not linked. The
 * first successful call to Libpq() fills a table of function pointers, and later calls hand back
 * that same table. ConnectToPostgres turns a URL into libpq's keyword and value arrays, connects
 * through the table and returns an owning handle, whose deleter goes through Libpq() as well. A
 * missing library, a missing function and a failed connection all end in a StorageError of the
 * unavailable kind.
 */
#include "server/store/PostgresLibrary.h"

#include "server/store/Database.h"

#include <QUrl>
#include <QUrlQuery>
#include <dlfcn.h>
#include <vector>

namespace server {
namespace {

constexpr const char* kLibraryName = "libpq.so.5";

class Loader {
public:
    // RTLD_NOW resolves what the library itself needs right here, so a broken installation fails
    // in this constructor and not in the middle of a query. RTLD_LOCAL keeps its symbols from
    // serving libraries loaded later.
    Loader() : m_Handle(dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL)) {
        if (!m_Handle)
            throw StorageError(StorageError::Kind::Unavailable,
                               std::string("PostgreSQL's client library cannot be loaded: ") + dlerror());
    }

    // The pointer takes its type from the field it fills, since dlsym looks up a name and knows
    // nothing of signatures.
    template <typename Function>
    void Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(dlsym(m_Handle, name));
        if (!function)
            throw StorageError(StorageError::Kind::Unavailable,
                               std::string("PostgreSQL's client library lacks ") + name);
    }

private:
    // Kept loaded until the process ends.
    void* m_Handle;
};

PostgresLibrary Load() {
    const Loader loader;
    PostgresLibrary library{};
// One name serves as both the field and the exported symbol. A field added to the struct needs a
// line here too: library{} leaves an unlisted one null, and calling it would crash.
#define HEXBOUND_FIND(name) loader.Find(library.name, #name)
    HEXBOUND_FIND(PQclear);
    HEXBOUND_FIND(PQcmdTuples);
    HEXBOUND_FIND(PQconnectdbParams);
    HEXBOUND_FIND(PQconsumeInput);
    HEXBOUND_FIND(PQenterPipelineMode);
    HEXBOUND_FIND(PQerrorMessage);
    HEXBOUND_FIND(PQexitPipelineMode);
    HEXBOUND_FIND(PQexec);
    HEXBOUND_FIND(PQfinish);
    HEXBOUND_FIND(PQfreemem);
    HEXBOUND_FIND(PQftype);
    HEXBOUND_FIND(PQgetResult);
    HEXBOUND_FIND(PQgetisnull);
    HEXBOUND_FIND(PQgetlength);
    HEXBOUND_FIND(PQgetvalue);
    HEXBOUND_FIND(PQnfields);
    HEXBOUND_FIND(PQnotifies);
    HEXBOUND_FIND(PQntuples);
    HEXBOUND_FIND(PQpipelineSync);
    HEXBOUND_FIND(PQresultErrorField);
    HEXBOUND_FIND(PQresultStatus);
    HEXBOUND_FIND(PQsendPrepare);
    HEXBOUND_FIND(PQsendQueryParams);
    HEXBOUND_FIND(PQsendQueryPrepared);
    HEXBOUND_FIND(PQsocket);
    HEXBOUND_FIND(PQstatus);
#undef HEXBOUND_FIND
    return library;
}

} // namespace

const PostgresLibrary& Libpq() {
    // A failed load throws out of the initialisation, which is tried again on the next call.
    static const PostgresLibrary library = Load();
    return library;
}

// A null message gives an empty string. Without a line break, find returns npos and substr keeps
// the whole text.
std::string FirstLine(const char* message) {
    const std::string_view text(message ? message : "");
    return std::string(text.substr(0, text.find('\n')));
}

PostgresHandle ConnectToPostgres(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    // mid(1) drops the slash that starts a URL's path, so "/game" names the database "game".
    std::vector<std::pair<std::string, std::string>> options = {
        {"host", url.host().toStdString()},
        {"user", url.userName().toStdString()},
        {"dbname", url.path().mid(1).toStdString()},
        {"connect_timeout", "5"},
        {"client_encoding", "UTF8"},
    };
    // QUrl gives -1 for an address without a port; the option is then left out and libpq picks its
    // default.
    if (url.port() >= 0) {
        options.emplace_back("port", std::to_string(url.port()));
    }
    if (!url.password().isEmpty()) {
        options.emplace_back("password", url.password().toStdString());
    }
    // These come last because libpq takes the last value of a repeated keyword:
    // "?connect_timeout=20" overrides the 5 above.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options.emplace_back(key.toStdString(), value.toStdString());
    }
    std::vector<const char*> keys;
    std::vector<const char*> values;
    // The arrays point into the strings of options, which must stay unchanged until the connection
    // call returns.
    for (const auto& [key, value] : options) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    // libpq has no count to go by and reads until it meets a null keyword.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PostgresHandle handle(Libpq().PQconnectdbParams(keys.data(), values.data(), 0));
    // A failed attempt usually still returns a connection object, which carries the message.
    // FirstLine copies that message before the throw lets the handle close the connection.
    if (!handle || Libpq().PQstatus(handle.get()) != CONNECTION_OK) {
        throw StorageError(StorageError::Kind::Unavailable, FirstLine(Libpq().PQerrorMessage(handle.get())));
    }
    return handle;
}

} // namespace server
