/*
 * Delays room traffic by game time while hiding the time that the real server takes.
 * SlowConnection holds messages in two queues, one each way, until game time reaches their due
 * time. Whenever it sends, it adds a ping and blocks the game until the answer is in, so game time
 * stands still while the server works. Other services use their sockets directly.
 */
#include "bench/duels/SlowTransport.h"

#include "engine/core/Time.h"
#include "net/rooms/RoomClient.h"
#include "server/host/RateLimit.h"

#include <deque>

class SlowTransport::SlowConnection final : public net::Connection, public Tracked {
public:
    SlowConnection(SlowTransport& transport, std::unique_ptr<net::Connection> socket)
        : m_Transport(transport), m_Socket(std::move(socket)), m_DelaySeconds(transport.m_DelaySeconds) {
        // Blocks until the connection is made or has failed, so connecting takes no game time.
        while (m_Socket->GetState() == State::Connecting)
            m_Transport.Wait();
    }

    // Stays open while delayed messages are left, so that the last words before a hang-up still
    // reach the game.
    State GetState() const override { return m_Incoming.empty() ? m_Socket->GetState() : State::Open; }
    void Send(std::string message) override {
        m_Outgoing.push_back({Time::RealNow() + m_DelaySeconds, std::move(message)});
    }

    // Drives both directions: what Send has queued leaves only from here. With a delay of 50 ms, a
    // message sent at 1.00 leaves at the first call from 1.05 on, and an answer that arrives then
    // is handed over from 1.10 on.
    std::optional<std::string> Receive() override {
        while (const std::optional<std::string> message = TakeDue(m_Outgoing)) {
            m_Transport.m_HasSpoken = true;
            SendAndWait(net::DecodeRoomRequests(*message).value());
        }
        return TakeDue(m_Incoming);
    }

    void SendAndWait(net::RoomRequests requests) {
        // Until the game has sent its first requests, an empty call from CatchUp does nothing, so
        // a ping is never the first thing said.
        m_HasGreeted = m_HasGreeted || !requests.empty();
        if (!m_HasGreeted)
            return;
        // Everything that the server has said before it answers this arrives before the answer.
        requests.push_back({net::RoomRequest::Ping, {net::ToTimestamp(net::RoomClient::SteadyClock())}});
        // Counts the game's own pings as well, since each brings a pong. With one of its own and
        // the one added here, two pongs have to arrive.
        m_PingsUnanswered += CountOf(requests, net::RoomRequest::Ping);
        while (!m_Pace.TryTake())
            m_Transport.Wait();
        m_Socket->Send(net::Encode(requests));
        // Collects before it looks at the state, so messages that came just before a hang-up are
        // kept. A closed socket ends the wait even with pings unanswered.
        while (!Collect() && m_Socket->GetState() == State::Open)
            m_Transport.Wait();
    }

private:
    struct Delayed {
        double Due;
        std::string Message;
    };

    // Looking at the front is enough: the delay is the same for all messages, so they fall due in
    // the order in which they were queued.
    static std::optional<std::string> TakeDue(std::deque<Delayed>& queue) {
        if (queue.empty() || queue.front().Due > Time::RealNow())
            return std::nullopt;
        std::string message = std::move(queue.front().Message);
        queue.pop_front();
        return message;
    }

    /// True once the answer to the last ping is among what has arrived.
    bool Collect() {
        while (std::optional<std::string> message = m_Socket->Receive()) {
            m_PingsUnanswered -= CountOf(net::DecodeRoomNotices(*message).value(), net::RoomNotice::Pong);
            m_Incoming.push_back({Time::RealNow() + m_DelaySeconds, std::move(*message)});
        }
        return m_PingsUnanswered == 0;
    }

    template <typename Kind>
    static int CountOf(const std::vector<net::RoomItem<Kind>>& items, Kind kind) {
        return static_cast<int>(std::ranges::count(items, kind, &net::RoomItem<Kind>::What));
    }

    SlowTransport& m_Transport;
    std::unique_ptr<net::Connection> m_Socket;
    double m_DelaySeconds;
    /// A little under the server's, which is set for games that run in real time.
    server::RateLimit m_Pace{280, 900};
    std::deque<Delayed> m_Outgoing;
    std::deque<Delayed> m_Incoming;
    int m_PingsUnanswered = 0;
    bool m_HasGreeted = false;
};

std::unique_ptr<net::Connection> SlowTransport::Connect(std::string_view service) {
    if (service != net::kRoomService)
        return m_Sockets.Connect(service);
    return Slow(m_Sockets.Connect(service));
}

std::unique_ptr<net::Connection> SlowTransport::ConnectTo(std::string_view address, std::string_view service) {
    std::unique_ptr<net::Connection> socket = m_Sockets.ConnectTo(address, service);
    // A null socket is passed on as it is, since SlowConnection uses its socket from the start.
    return socket && service == net::kRoomService ? Slow(std::move(socket)) : std::move(socket);
}

std::unique_ptr<net::Connection> SlowTransport::Slow(std::unique_ptr<net::Connection> socket) {
    auto connection = std::make_unique<SlowConnection>(*this, std::move(socket));
    // CatchUp acts on the room connection that was opened last.
    m_Rooms = connection.get();
    return connection;
}

void SlowTransport::CatchUp() {
    if (m_Rooms)
        m_Rooms->SendAndWait({});
}
