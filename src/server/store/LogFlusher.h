#pragma once

#include <memory>
#include <string>

namespace server {

/// Makes the commits in a SQLite file's write-ahead log durable, on whichever thread asks, so that the thread that
/// commits need not wait for the disk.
class LogFlusher {
public:
    /// Nothing for a file whose log cannot be opened: its commits are then flushed as they are made.
    static std::shared_ptr<LogFlusher> Open(const std::string& path);
    explicit LogFlusher(int log) : m_Log(log) {}
    ~LogFlusher();
    LogFlusher(const LogFlusher&) = delete;
    LogFlusher& operator=(const LogFlusher&) = delete;

    /// Throws StorageError when the log cannot be written to the disk.
    void Flush() const;

private:
    int m_Log;
};

} // namespace server
