#include "server/host/CallQueue.h"

namespace server {
namespace {

/// In turns: how far a connection that has called less than the others may go ahead of them.
constexpr double kIdleCredit = 2;

} // namespace

CallQueue::CallQueue(size_t maxWaitingMessages, size_t maxWaitingBytes)
    : m_MaxWaitingMessages(maxWaitingMessages), m_MaxWaitingBytes(maxWaitingBytes) {}

bool CallQueue::Push(const PeerRef& caller, std::string message) {
    {
        const std::scoped_lock lock(m_Mutex);
        const auto [found, isNew] = m_Lines.try_emplace(caller);
        Line& line = found->second;
        if (line.Messages.size() >= m_MaxWaitingMessages || line.Bytes + message.size() > m_MaxWaitingBytes) {
            if (isNew) {
                m_Lines.erase(found);
            }
            return false;
        }
        if (line.Messages.empty() && !line.IsTaken) {
            AddTurn(caller, line);
        }
        line.Bytes += message.size();
        line.Messages.push_back(std::move(message));
        ++m_Busy;
    }
    m_HasCalls.notify_one();
    return true;
}

// A connection that was idle saves up only a few of the turns that it did not take, so that a player who calls now and
// then goes ahead of those who call all the time, but cannot save up enough to hold them all up later.
void CallQueue::AddTurn(const PeerRef& caller, Line& line) {
    line.Used = std::max(line.Used, m_Now - kIdleCredit);
    line.Queued = ++m_LastTurn;
    m_Turns.emplace(Turn{line.Used, line.Queued}, caller);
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
    // The clock stands at the first call taken: a round takes every waiting call and may answer only the first few,
    // and a player who comes meanwhile goes ahead of all that it puts back.
    if (!m_Turns.empty() && most > 0) {
        m_Now = m_Turns.begin()->first.first;
    }
    while (calls.size() < most && !m_Turns.empty()) {
        auto node = m_Turns.extract(m_Turns.begin());
        Line& line = m_Lines.at(node.mapped());
        line.IsTaken = true;
        line.Bytes -= line.Messages.front().size();
        calls.push_back({std::move(node.mapped()), std::move(line.Messages.front())});
        line.Messages.pop_front();
    }
    return calls;
}

void CallQueue::Release(std::span<const Call> calls) {
    bool hasMore = false;
    bool isIdle = false;
    {
        const std::scoped_lock lock(m_Mutex);
        for (const Call& call : calls) {
            const auto found = m_Lines.find(call.Caller);
            Line& line = found->second;
            line.IsTaken = false;
            line.Used += 1;
            --m_Busy;
            if (!line.Messages.empty()) {
                AddTurn(call.Caller, line);
                hasMore = true;
            } else {
                EraseIfDone(found);
            }
        }
        isIdle = m_Busy == 0;
    }
    if (hasMore) {
        m_HasCalls.notify_all();
    }
    if (isIdle) {
        m_IsIdle.notify_all();
    }
}

void CallQueue::Return(std::span<Call> calls) {
    {
        const std::scoped_lock lock(m_Mutex);
        for (Call& call : calls) {
            Line& line = m_Lines.at(call.Caller);
            line.IsTaken = false;
            line.Bytes += call.Message.size();
            line.Messages.push_front(std::move(call.Message));
            m_Turns.emplace(Turn{line.Used, line.Queued}, call.Caller);
        }
    }
    m_HasCalls.notify_all();
}

void CallQueue::Forget(const PeerRef& caller) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto found = m_Lines.find(caller); found != m_Lines.end()) {
        found->second.IsClosed = true;
        EraseIfDone(found);
    }
}

void CallQueue::EraseIfDone(std::map<PeerRef, Line>::iterator line) {
    if (line->second.IsClosed && line->second.Messages.empty() && !line->second.IsTaken) {
        m_Lines.erase(line);
    }
}

bool CallQueue::HasTurns() {
    const std::scoped_lock lock(m_Mutex);
    return !m_Turns.empty();
}

void CallQueue::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_IsIdle.wait(lock, [this] { return m_Busy == 0; });
}

void CallQueue::Stop() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_HasCalls.notify_all();
}

} // namespace server
