#include "bench/duels/SlowTransport.h"

#include "engine/core/Time.h"
#include "net/rooms/RoomClient.h"
#include "server/host/RateLimit.h"

#include <deque>

namespace {

class SlowConnection final : public net::Connection {
public:
    SlowConnection(net::Transport& transport, double delaySeconds)
        : m_Transport(transport), m_Socket(transport.Connect(net::kRoomService)), m_DelaySeconds(delaySeconds) {
        while (m_Socket->GetState() == State::Connecting)
            m_Transport.Wait();
    }

    State GetState() const override { return m_Incoming.empty() ? m_Socket->GetState() : State::Open; }
    void Send(std::string message) override {
        m_Outgoing.push_back({Time::RealNow() + m_DelaySeconds, std::move(message)});
    }

    std::optional<std::string> Receive() override {
        while (const std::optional<std::string> message = TakeDue(m_Outgoing))
            SendAndWait(*message);
        Collect();
        return TakeDue(m_Incoming);
    }

private:
    struct Delayed {
        double Due;
        std::string Message;
    };

    static std::optional<std::string> TakeDue(std::deque<Delayed>& queue) {
        if (queue.empty() || queue.front().Due > Time::RealNow())
            return std::nullopt;
        std::string message = std::move(queue.front().Message);
        queue.pop_front();
        return message;
    }

    void SendAndWait(const std::string& message) {
        // A ping at the end makes sure that there is an answer to wait for.
        net::RoomRequests requests = net::DecodeRoomRequests(message).value();
        requests.push_back({net::RoomRequest::Ping, {net::ToTimestamp(net::RoomClient::SteadyClock())}});
        while (!m_Pace.TryTake())
            m_Transport.Wait();
        m_Socket->Send(net::Encode(requests));
        while (m_Socket->GetState() == State::Open && !Collect())
            m_Transport.Wait();
    }

    bool Collect() {
        const size_t before = m_Incoming.size();
        while (std::optional<std::string> message = m_Socket->Receive())
            m_Incoming.push_back({Time::RealNow() + m_DelaySeconds, std::move(*message)});
        return m_Incoming.size() > before;
    }

    net::Transport& m_Transport;
    std::unique_ptr<net::Connection> m_Socket;
    double m_DelaySeconds;
    /// A little under the server's, which is set for games that run in real time.
    server::RateLimit m_Pace{280, 900};
    std::deque<Delayed> m_Outgoing;
    std::deque<Delayed> m_Incoming;
};

} // namespace

std::unique_ptr<net::Connection> SlowTransport::Connect(std::string_view service) {
    if (service == net::kRoomService)
        return std::make_unique<SlowConnection>(m_Sockets, m_DelaySeconds);
    return m_Sockets.Connect(service);
}
