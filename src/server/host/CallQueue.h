#pragma once

#include "server/host/Service.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace server {

/// The calls waiting on each connection. Connections take turns, one call at a time each, so that no client can crowd
/// out the rest; a connection's calls are taken in the order they came, and the next only once the last is released.
/// Every method may be called from any thread.
class CallQueue {
public:
    struct Call {
        PeerRef Caller;
        std::string Message;
    };

    CallQueue(size_t maxWaitingMessages, size_t maxWaitingBytes);

    /// False, and nothing is kept, when the connection already has too much waiting.
    bool Push(const PeerRef& caller, std::string message);
    /// The next call of each of up to `most` connections, in turn. Blocks until there is one; empty once stopped and
    /// nothing is left.
    std::vector<Call> Take(size_t most);
    /// As Take, but empty at once when there is nothing to take.
    std::vector<Call> TryTake(size_t most);
    /// Lets the callers of taken calls have their next turn.
    void Release(const std::vector<Call>& calls);

    /// Blocks until every call pushed so far has been released.
    void WaitIdle();
    /// Wakes the takers: what is waiting is still taken, then Take returns empty.
    void Stop();

private:
    struct Line {
        std::deque<std::string> Messages;
        size_t Bytes = 0;
        bool IsTaken = false;
    };

    std::vector<Call> TakeLocked(size_t most);

    const size_t m_MaxWaitingMessages;
    const size_t m_MaxWaitingBytes;
    std::mutex m_Mutex;
    std::condition_variable m_HasCalls;
    std::condition_variable m_IsIdle;
    /// Only connections with calls waiting or taken have a line.
    std::map<PeerRef, Line> m_Lines;
    /// Connections with calls waiting and none taken, oldest turn first.
    std::deque<PeerRef> m_Turns;
    bool m_IsStopping = false;
};

} // namespace server
