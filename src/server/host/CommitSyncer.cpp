#include "server/host/CommitSyncer.h"

#include "server/frame/Log.h"

namespace server {

CommitSyncer::CommitSyncer(CallQueue& queue, std::function<void()> released)
    : m_Queue(queue), m_Released(std::move(released)), m_Thread(&CommitSyncer::Serve, this) {}

CommitSyncer::~CommitSyncer() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_HasRounds.notify_one();
    m_Thread.join();
}

void CommitSyncer::Add(Sync sync, std::vector<CallQueue::Call> calls, std::vector<std::string> answers) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Rounds.push_back({std::move(sync), std::move(calls), std::move(answers)});
    }
    m_HasRounds.notify_one();
}

void CommitSyncer::Serve() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_HasRounds.wait(lock, [this] { return m_IsStopping || !m_Rounds.empty(); });
        if (m_Rounds.empty()) {
            return;
        }
        std::vector<Round> rounds = std::exchange(m_Rounds, {});
        lock.unlock();
        Give(rounds);
        lock.lock();
    }
}

void CommitSyncer::Give(std::vector<Round>& rounds) {
    bool isDurable = true;
    try {
        // The flushes after the first are of a file that is clean by then, unless the database was opened anew.
        for (const Round& round : rounds) {
            if (round.MakeDurable) {
                round.MakeDurable();
            }
        }
    } catch (const std::exception& error) {
        LogError(error.what());
        isDurable = false;
    }
    for (Round& round : rounds) {
        for (size_t i = 0; i < round.Calls.size(); ++i) {
            // A client that hears nothing asks again under the same id, and gets the stored answer once it is durable.
            if (isDurable) {
                round.Calls[i].Caller->Send(std::move(round.Answers[i]));
            } else {
                round.Calls[i].Caller->Close();
            }
        }
        m_Queue.Release(round.Calls);
    }
    m_Released();
}

} // namespace server
