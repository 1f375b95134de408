#pragma once

#include "server/host/CallQueue.h"

#include <functional>
#include <thread>

namespace server {

/// Gives the answers of calls that have committed once their commit is on the disk, from a thread of its own, so that
/// the next round of calls runs while the last round's flush is under way. Rounds that commit during a flush share
/// the next one.
class CommitSyncer {
public:
    using Sync = std::function<void()>;

    /// `released` is called whenever callers have been given their next turn.
    CommitSyncer(CallQueue& queue, std::function<void()> released);
    /// Gives what is waiting first.
    ~CommitSyncer();
    CommitSyncer(const CommitSyncer&) = delete;
    CommitSyncer& operator=(const CommitSyncer&) = delete;

    /// Once `sync` has run (at once when it is empty), each answer goes to its call's caller, and the calls are
    /// released.
    void Add(Sync sync, std::vector<CallQueue::Call> calls, std::vector<std::string> answers);

private:
    struct Round {
        Sync MakeDurable;
        std::vector<CallQueue::Call> Calls;
        std::vector<std::string> Answers;
    };

    void Serve();
    void Give(std::vector<Round>& rounds);

    CallQueue& m_Queue;
    std::function<void()> m_Released;
    std::mutex m_Mutex;
    std::condition_variable m_HasRounds;
    std::vector<Round> m_Rounds;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

} // namespace server
