#pragma once

#include "server/frame/Settings.h"
#include "server/host/CallQueue.h"

#include <thread>

namespace server {

class Backend;

/// Worker threads that answer the calls of all connections, each with a backend and a database connection of its
/// own. For a database that several connections can write at once.
class CallPool {
public:
    /// Throws when the content is wrong. The connections open when they are first needed.
    CallPool(const Settings& settings, size_t workers, size_t maxWaitingMessages, size_t maxWaitingBytes);
    /// Answers what has been delivered, then stops.
    ~CallPool();

    /// False when the caller has too many calls waiting; the message is then dropped.
    bool Deliver(const PeerRef& caller, std::string message) { return m_Queue.Push(caller, std::move(message)); }
    /// Once the connection has closed. What it had delivered is still answered.
    void Forget(const PeerRef& caller) { m_Queue.Forget(caller); }
    /// Blocks until everything delivered so far has been answered.
    void WaitIdle() { m_Queue.WaitIdle(); }

private:
    void Work(Backend& backend);

    CallQueue m_Queue;
    std::vector<std::unique_ptr<Backend>> m_Backends;
    std::vector<std::thread> m_Workers;
};

} // namespace server
