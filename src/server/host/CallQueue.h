#pragma once

#include "server/host/Service.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <vector>

namespace server {

/// The calls waiting on each connection. Connections take turns, and the one that has had the fewest lately goes next,
/// so that a client that calls without pause waits for itself rather than crowding out the rest. A connection's calls
/// are taken in the order they came, and the next only once the last is released.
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
    void Release(std::span<const Call> calls);
    /// Puts taken calls back, untouched, as the next of their connections and in their old turn.
    void Return(std::span<Call> calls);
    /// A closed connection's calls still run; what it is owed is forgotten after them.
    void Forget(const PeerRef& caller);

    /// Whether a call is waiting that could be taken now.
    bool HasTurns();
    /// Blocks until every call pushed so far has been released.
    void WaitIdle();
    /// Wakes the takers: what is waiting is still taken, then Take returns empty.
    void Stop();

private:
    struct Line {
        std::deque<std::string> Messages;
        size_t Bytes = 0;
        bool IsTaken = false;
        bool IsClosed = false;
        /// The turns that it has had, counted from where the others stood when it came; its next call waits for those
        /// who have had fewer.
        double Used = 0;
        /// When its waiting call was queued: of those who have had as many turns, the first to call goes first, and a
        /// call put back keeps its place.
        std::uint64_t Queued = 0;
    };

    using Turn = std::pair<double, std::uint64_t>;

    void AddTurn(const PeerRef& caller, Line& line);
    std::vector<Call> TakeLocked(size_t most);
    void EraseIfDone(std::map<PeerRef, Line>::iterator line);

    const size_t m_MaxWaitingMessages;
    const size_t m_MaxWaitingBytes;
    std::mutex m_Mutex;
    std::condition_variable m_HasCalls;
    std::condition_variable m_IsIdle;
    std::map<PeerRef, Line> m_Lines;
    /// Connections with calls waiting and none taken, by the time from which their next call starts.
    std::map<Turn, PeerRef> m_Turns;
    std::uint64_t m_LastTurn = 0;
    /// Where the first call of the last take stood.
    double m_Now = 0;
    size_t m_Busy = 0;
    bool m_IsStopping = false;
};

} // namespace server
