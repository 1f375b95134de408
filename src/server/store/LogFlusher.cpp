/*
 * Opens a second descriptor on a SQLite file's "-wal" log and flushes through it, apart from the
 * connection that writes the log.
 */
#include "server/store/LogFlusher.h"

#include "server/store/Database.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace server {
namespace {

/// Whether the folder's entry for a log that was just made is on the disk too.
bool FlushFolder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name such as "save.db" has an empty parent path, so the current folder is
    // opened.
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isFlushed = directory >= 0 && fsync(directory) == 0;
    if (directory >= 0) {
        ::close(directory);
    }
    return isFlushed;
}

} // namespace

std::shared_ptr<LogFlusher> LogFlusher::Open(const std::string& path) {
    const int log = ::open((path + "-wal").c_str(), O_RDWR | O_CLOEXEC);
    if (log < 0) {
        return nullptr;
    }
    auto flusher = std::make_shared<LogFlusher>(log);
    // When either flush fails, the flusher goes out of scope here and its destructor closes the
    // log.
    return fsync(log) == 0 && FlushFolder(path) ? flusher : nullptr;
}

LogFlusher::~LogFlusher() {
    ::close(m_Log);
}

void LogFlusher::Flush() const {
    if (fdatasync(m_Log) != 0) {
        throw StorageError(StorageError::Kind::Unavailable, "its log could not be written to the disk");
    }
}

} // namespace server
