#include "server/host/CallPool.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"

#include <sys/resource.h>
#include <unistd.h>

namespace server {
namespace {

/// How much nicer the workers are than the server's other threads. When every core is busy, the socket threads that
/// carry every player's messages go before the workers: a crowd of heavy reads keeps all the workers busy, and another
/// player's call would wait for a core at each hand-over behind them. Higher than this costs calls a second on a
/// machine that other programs share.
constexpr int kWorkerNiceness = 2;

Settings ForWorker(Settings settings, size_t index) {
    if (settings.Seed) {
        *settings.Seed += index;
    }
    return settings;
}

} // namespace

CallPool::CallPool(const Settings& settings, size_t workers, size_t maxWaitingMessages, size_t maxWaitingBytes)
    : m_Queue(maxWaitingMessages, maxWaitingBytes) {
    for (size_t i = 0; i < workers; ++i) {
        m_Backends.push_back(std::make_unique<Backend>(ForWorker(settings, i)));
    }
    for (const auto& backend : m_Backends) {
        m_Workers.emplace_back(&CallPool::Work, this, std::ref(*backend));
    }
}

CallPool::~CallPool() {
    m_Queue.Stop();
    for (std::thread& worker : m_Workers) {
        worker.join();
    }
}

void CallPool::Work(Backend& backend) {
    const auto thread = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, thread, ::getpriority(PRIO_PROCESS, thread) + kWorkerNiceness);
    while (true) {
        const std::vector<CallQueue::Call> calls = m_Queue.Take(1);
        if (calls.empty()) {
            break;
        }
        try {
            const std::string address = calls.front().Caller->Address();
            std::string answer =
                std::move(backend.Handle(std::span(&calls.front().Message, 1), std::span(&address, 1)).front());
            calls.front().Caller->Send(std::move(answer));
        } catch (const std::exception& error) {
            LogError(error.what());
            calls.front().Caller->Close();
        }
        m_Queue.Release(calls);
    }
    // A database connection has to be closed by the thread that opened it.
    backend.Close();
}

} // namespace server
