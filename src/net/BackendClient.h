#pragma once

#include "net/Transport.h"
#include "net/Wire.h"

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace net {

/// Sends backend calls and matches answers to them. It connects when needed and never sends a call twice by itself.
class BackendClient {
public:
    /// Runs exactly once, and only inside Pump.
    using Handler = std::function<void(const Answer&)>;

    explicit BackendClient(Transport& transport, std::chrono::milliseconds timeout = std::chrono::seconds(15));

    /// An id that no other call of any run has, for a call that may have to be sent again.
    std::string NewRequestId();
    void Send(Request request, Handler handler);
    /// Sends under a new id.
    void Call(std::string function, nlohmann::json arguments, Handler handler);

    /// Delivers the answers and failures that have arrived. The game calls it once a frame.
    void Pump();
    /// Blocks until every call has its answer or has failed, so that the next Pump delivers them all.
    void WaitIdle();

    /// Calls `arrived`, from any thread, when an answer comes between two calls of `Pump`.
    void TellOnArrival(std::function<void()> arrived);
    /// The ticket goes with every later call, also with those whose arguments name no player: the server knows its
    /// caller by the ticket alone, and would otherwise have to take a claimed name on trust. An empty one logs out.
    void SetSessionTicket(std::string ticket) { m_SessionTicket = std::move(ticket); }
    bool IsLoggedIn() const { return !m_SessionTicket.empty(); }
    const std::string& GetSessionTicket() const { return m_SessionTicket; }

private:
    using Clock = std::chrono::steady_clock;

    struct PendingCall {
        std::string Id;
        std::string Message;
        Handler OnAnswer;
        Clock::time_point Deadline;
        bool IsSent = false;
    };

    void Exchange();
    void SendWaitingCalls();
    void Accept(const std::string& message);
    void Disconnect();

    Transport& m_Transport;
    std::chrono::milliseconds m_Timeout;
    std::unique_ptr<Connection> m_Connection;
    std::deque<PendingCall> m_Pending;
    std::vector<std::pair<Handler, Answer>> m_Finished;
    std::function<void()> m_Arrived;
    std::string m_SessionTicket;
    std::string m_IdPrefix;
    std::uint64_t m_LastId = 0;
};

} // namespace net
