#include "server/store/PostgresLibrary.h"

#include "server/store/Database.h"

#include <dlfcn.h>

namespace server {
namespace {

constexpr const char* kLibraryName = "libpq.so.5";

class Loader {
public:
    Loader() : m_Handle(dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL)) {
        if (!m_Handle)
            throw StorageError(StorageError::Kind::Unavailable,
                               std::string("PostgreSQL's client library cannot be loaded: ") + dlerror());
    }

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
#define HEXBOUND_FIND(name) loader.Find(library.name, #name)
    HEXBOUND_FIND(PQclear);
    HEXBOUND_FIND(PQcmdTuples);
    HEXBOUND_FIND(PQconnectdbParams);
    HEXBOUND_FIND(PQenterPipelineMode);
    HEXBOUND_FIND(PQerrorMessage);
    HEXBOUND_FIND(PQexitPipelineMode);
    HEXBOUND_FIND(PQfinish);
    HEXBOUND_FIND(PQftype);
    HEXBOUND_FIND(PQgetResult);
    HEXBOUND_FIND(PQgetisnull);
    HEXBOUND_FIND(PQgetlength);
    HEXBOUND_FIND(PQgetvalue);
    HEXBOUND_FIND(PQnfields);
    HEXBOUND_FIND(PQntuples);
    HEXBOUND_FIND(PQpipelineSync);
    HEXBOUND_FIND(PQresultErrorField);
    HEXBOUND_FIND(PQresultStatus);
    HEXBOUND_FIND(PQsendPrepare);
    HEXBOUND_FIND(PQsendQueryParams);
    HEXBOUND_FIND(PQsendQueryPrepared);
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

} // namespace server
