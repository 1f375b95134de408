#include "net/BackendClient.h"

#include "net/Secrets.h"

#include <algorithm>
#include <utility>

namespace net {

BackendClient::BackendClient(Transport& transport, std::chrono::milliseconds timeout)
    : m_Transport(transport), m_Timeout(timeout), m_IdPrefix(NewSecret().substr(0, 20)) {}

std::string BackendClient::NewRequestId() {
    return m_IdPrefix + '-' + std::to_string(++m_LastId);
}

void BackendClient::Call(std::string function, nlohmann::json arguments, Handler handler) {
    Send({NewRequestId(), std::move(function), std::move(arguments), {}}, std::move(handler));
}

void BackendClient::Send(Request request, Handler handler) {
    // The ticket travels beside the arguments rather than among them: a counted call's arguments are written to the
    // outbox as it is made, where the ticket would be stored in the clear, and would be stale after a new login.
    request.SessionTicket = m_SessionTicket;
    if (request.Arguments.is_null()) {
        request.Arguments = nlohmann::json::object();
    }
    std::string message = Encode(request);
    if (message.size() > kMaxRequestBytes) {
        const BackendError error{BackendErrorCode::RequestTooLarge, "The request is too large"};
        m_Finished.emplace_back(std::move(handler), Answer{request.Id, {}, error});
        return;
    }
    if (m_Connection && m_Connection->GetState() == Connection::State::Closed) {
        Exchange();
    }
    if (!m_Connection) {
        m_Connection = m_Transport.Connect(kBackendService);
        if (m_Arrived) {
            m_Connection->TellOnArrival(m_Arrived);
        }
    }
    m_Pending.push_back({request.Id, std::move(message), std::move(handler), Clock::now() + m_Timeout});
    SendWaitingCalls();
}

// Also the connection that is open already, as after a login.
void BackendClient::TellOnArrival(std::function<void()> arrived) {
    m_Arrived = std::move(arrived);
    if (m_Connection) {
        m_Connection->TellOnArrival(m_Arrived);
    }
}

void BackendClient::Pump() {
    Exchange();
    for (const auto& [handler, answer] : std::exchange(m_Finished, {})) {
        if (handler) {
            handler(answer);
        }
    }
}

void BackendClient::WaitIdle() {
    while (!m_Pending.empty()) {
        m_Transport.Wait();
        Exchange();
    }
}

void BackendClient::Exchange() {
    if (!m_Connection) {
        return;
    }
    // Read before receiving, so that answers which arrive just ahead of the close are not missed.
    const bool isClosed = m_Connection->GetState() == Connection::State::Closed;
    SendWaitingCalls();
    while (const auto message = m_Connection->Receive()) {
        Accept(*message);
    }
    if (isClosed || (!m_Pending.empty() && Clock::now() >= m_Pending.front().Deadline)) {
        Disconnect();
    }
}

void BackendClient::SendWaitingCalls() {
    if (m_Connection->GetState() != Connection::State::Open) {
        return;
    }
    for (PendingCall& call : m_Pending) {
        if (!std::exchange(call.IsSent, true)) {
            m_Connection->Send(std::move(call.Message));
        }
    }
}

void BackendClient::Accept(const std::string& message) {
    std::optional<Answer> answer = DecodeAnswer(message);
    if (!answer || m_Pending.empty()) {
        return;
    }
    // The server answers in order, so a refusal of something it could not read at all is meant for the oldest call.
    const auto call =
        answer->Id.empty() ? m_Pending.begin() : std::ranges::find(m_Pending, answer->Id, &PendingCall::Id);
    if (call != m_Pending.end()) {
        m_Finished.emplace_back(std::move(call->OnAnswer), std::move(*answer));
        m_Pending.erase(call);
    }
}

void BackendClient::Disconnect() {
    m_Connection.reset();
    for (PendingCall& call : std::exchange(m_Pending, {})) {
        const BackendError error =
            call.IsSent ? BackendError{BackendErrorCode::AnswerLost, "The server did not answer"}
                        : BackendError{BackendErrorCode::ConnectionError, "The server cannot be reached"};
        m_Finished.emplace_back(std::move(call.OnAnswer), Answer{call.Id, {}, error});
    }
}

} // namespace net
