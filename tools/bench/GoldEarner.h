#pragma once

#include "net/BackendClient.h"
#include "net/SocketTransport.h"

/// A new player on a dedicated server who earns one gold a call, and like the game sends each until it is answered.
class GoldEarner {
public:
    explicit GoldEarner(const std::string& serverUrl);

    /// Takes in the last call's answer and sends the next call. Never blocks.
    void Update();
    /// Only takes in the last call's answer.
    void Pump() { m_Client.Pump(); }
    /// Blocks until the last call has been acknowledged.
    void Finish();
    void WaitForTraffic() { m_Transport.Wait(); }
    /// Calls `arrived` on this thread, while it waits for traffic, when an answer comes.
    void TellOnArrival(std::function<void()> arrived) { m_Client.TellOnArrival(std::move(arrived)); }
    /// Whether a call has yet to be acknowledged.
    bool IsWaiting() const { return !m_OpenRequestId.empty(); }

    /// Asks the server how much of the gold it holds.
    int FetchEarned() { return FetchGold() - m_StartingGold; }
    int Acknowledged() const { return static_cast<int>(m_Milliseconds.size()); }
    int Failures() const { return m_Failures; }
    /// How long each acknowledged call took.
    const std::vector<double>& Milliseconds() const { return m_Milliseconds; }

private:
    nlohmann::json Ask(const std::string& function, const nlohmann::json& arguments);
    int FetchGold();
    void Send();

    net::SocketTransport m_Transport;
    net::BackendClient m_Client{m_Transport};
    /// Empty when every call has been acknowledged.
    std::string m_OpenRequestId;
    std::chrono::steady_clock::time_point m_AskedAt;
    std::vector<double> m_Milliseconds;
    bool m_IsInFlight = false;
    int m_StartingGold = 0;
    int m_Failures = 0;
};
