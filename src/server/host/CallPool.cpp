#include "server/host/CallPool.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"

namespace server {
namespace {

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
