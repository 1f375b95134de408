#include "server/host/CallQueue.h"

namespace server {

CallQueue::CallQueue(size_t maxWaitingMessages, size_t maxWaitingBytes)
    : m_MaxWaitingMessages(maxWaitingMessages), m_MaxWaitingBytes(maxWaitingBytes) {}

bool CallQueue::Push(const PeerRef& caller, std::string message) {
    {
        const std::scoped_lock lock(m_Mutex);
        Line& line = m_Lines[caller];
        if (line.Messages.size() >= m_MaxWaitingMessages || line.Bytes + message.size() > m_MaxWaitingBytes) {
            if (line.Messages.empty() && !line.IsTaken) {
                m_Lines.erase(caller);
            }
            return false;
        }
        if (line.Messages.empty() && !line.IsTaken) {
            m_Turns.push_back(caller);
        }
        line.Bytes += message.size();
        line.Messages.push_back(std::move(message));
    }
    m_HasCalls.notify_one();
    return true;
}

std::vector<CallQueue::Call> CallQueue::Take(size_t most) {
    std::unique_lock lock(m_Mutex);
    m_HasCalls.wait(lock, [this] { return m_IsStopping || !m_Turns.empty(); });
    return TakeLocked(most);
}

std::vector<CallQueue::Call> CallQueue::TryTake(size_t most) {
    const std::scoped_lock lock(m_Mutex);
    return TakeLocked(most);
}

std::vector<CallQueue::Call> CallQueue::TakeLocked(size_t most) {
    std::vector<Call> calls;
    while (calls.size() < most && !m_Turns.empty()) {
        PeerRef caller = std::move(m_Turns.front());
        m_Turns.pop_front();
        Line& line = m_Lines.at(caller);
        line.IsTaken = true;
        line.Bytes -= line.Messages.front().size();
        calls.push_back({std::move(caller), std::move(line.Messages.front())});
        line.Messages.pop_front();
    }
    return calls;
}

void CallQueue::Release(const std::vector<Call>& calls) {
    bool hasMore = false;
    bool isIdle = false;
    {
        const std::scoped_lock lock(m_Mutex);
        for (const Call& call : calls) {
            const auto line = m_Lines.find(call.Caller);
            line->second.IsTaken = false;
            if (line->second.Messages.empty()) {
                m_Lines.erase(line);
            } else {
                m_Turns.push_back(call.Caller);
                hasMore = true;
            }
        }
        isIdle = m_Lines.empty();
    }
    if (hasMore) {
        m_HasCalls.notify_all();
    }
    if (isIdle) {
        m_IsIdle.notify_all();
    }
}

void CallQueue::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_IsIdle.wait(lock, [this] { return m_Lines.empty(); });
}

void CallQueue::Stop() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_HasCalls.notify_all();
}

} // namespace server
