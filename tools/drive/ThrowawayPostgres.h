#pragma once

#include <memory>
#include <string>

/// A real PostgreSQL on loopback, started for a test or a benchmark and removed with it. Throws when it cannot be
/// started.
class ThrowawayPostgres {
public:
    ThrowawayPostgres();
    ~ThrowawayPostgres();

    std::string Url() const;
    /// The server's main process, whose children serve the connections; 0 while it is stopped.
    long ProcessId() const;
    void Start();
    /// Without warning its clients, as in a crash.
    void Stop();

private:
    struct Cluster;

    std::unique_ptr<Cluster> m_Cluster;
};
