/*
 * Runs the server inside the game's process and gives the game connections that pass messages
 * through memory. The constructor starts the server on another thread, and the first Connect,
 * GetServer or Wait blocks until that start has succeeded or failed. What the game sends goes
 * straight to the server, while answers queue in a LocalPeer until the game takes them. After a
 * failed start, Connect gives closed connections and GetServer throws the cause again.
 */
#include "server/host/EmbeddedServer.h"

#include <atomic>
#include <deque>
#include <fmt/core.h>

namespace server {
namespace {

/// A game that leaves this many messages unread is hung up on.
constexpr size_t kMaxUnreadMessages = 16384;

/// Holds what the server's thread has sent until the game's thread reads it.
class LocalPeer final : public Peer, public std::enable_shared_from_this<LocalPeer> {
public:
    explicit LocalPeer(Server& server) : m_Server(server) {}

    void Send(std::string message) override {
        std::unique_lock lock(m_Mutex);
        if (m_Unread.size() >= kMaxUnreadMessages) {
            // Close calls into the server, so this peer's lock is let go first.
            lock.unlock();
            Close();
        } else if (m_IsOpen) {
            m_Unread.push_back(std::move(message));
            // Runs on the sender's thread with the lock held, so the callback may wake the game
            // but must not take the message itself: that would lock the same mutex twice.
            if (m_Arrived)
                m_Arrived();
        }
    }

    /// Under the lock, so that once it is taken away it is never called again.
    void TellOnArrival(std::function<void()> arrived) {
        const std::scoped_lock lock(m_Mutex);
        m_Arrived = std::move(arrived);
    }

    void Close() override {
        // Either side may close first, or both at once; the exchange lets one through, so the
        // server is told once.
        if (m_IsOpen.exchange(false)) {
            m_Server.Close(shared_from_this());
        }
    }

    bool IsOpen() const { return m_IsOpen; }

    // Does not ask whether the peer is open, so messages that came before the close can still be
    // read.
    std::optional<std::string> TakeMessage() {
        const std::scoped_lock lock(m_Mutex);
        std::optional<std::string> message;
        if (!m_Unread.empty()) {
            message = std::move(m_Unread.front());
            m_Unread.pop_front();
        }
        return message;
    }

private:
    Server& m_Server;
    std::mutex m_Mutex;
    std::deque<std::string> m_Unread;
    std::function<void()> m_Arrived;
    std::atomic<bool> m_IsOpen = true;
};

/// The game's end of a LocalPeer.
class LocalConnection final : public net::Connection {
public:
    LocalConnection(Server& server, std::string_view service)
        : m_Server(server), m_Peer(std::make_shared<LocalPeer>(server)) {
        if (!server.Open(std::string(service), m_Peer)) {
            m_Peer->Close();
        }
    }

    ~LocalConnection() override {
        // The server may hold the peer for longer than this object lives. Taking the callback away
        // first means that no later message calls into a game that has let go of the connection.
        m_Peer->TellOnArrival({});
        m_Peer->Close();
    }

    State GetState() const override { return m_Peer->IsOpen() ? State::Open : State::Closed; }
    void Send(std::string message) override { m_Server.Deliver(m_Peer, std::move(message)); }
    std::optional<std::string> Receive() override { return m_Peer->TakeMessage(); }
    void TellOnArrival(std::function<void()> arrived) override { m_Peer->TellOnArrival(std::move(arrived)); }

private:
    Server& m_Server;
    std::shared_ptr<LocalPeer> m_Peer;
};

/// What a server that could not start gives instead of a connection.
class RefusedConnection final : public net::Connection {
public:
    State GetState() const override { return State::Closed; }
    void Send(std::string) override {}
    std::optional<std::string> Receive() override { return std::nullopt; }
};

Settings ForOnePlayer(Settings settings) {
    settings.AllowStandIns = true;
    settings.IsEmbedded = true;
    return settings;
}

} // namespace

EmbeddedServer::EmbeddedServer(Settings settings)
    : m_Starting(std::async(std::launch::async, [this, settings = ForOnePlayer(std::move(settings))]() mutable {
          auto server = std::make_unique<Server>(std::move(settings));
          // The server is built before the lock is taken, so OpenAhead never waits for the start.
          // Whichever comes second, the request or the server, sees under the lock what the other
          // has left and opens ahead.
          const std::scoped_lock lock(m_AheadMutex);
          m_Begun = server.get();
          if (m_OpensAhead)
              m_Begun->OpenAhead();
          return server;
      })) {}

void EmbeddedServer::OpenAhead() {
    const std::scoped_lock lock(m_AheadMutex);
    m_OpensAhead = true;
    if (m_Begun)
        m_Begun->OpenAhead();
}

EmbeddedServer::~EmbeddedServer() {
    // The starting task uses this object's members, so it has to end before they are destroyed.
    if (m_Starting.valid())
        m_Starting.wait();
}

Server* EmbeddedServer::Started() {
    if (m_Starting.valid()) {
        try {
            // Taking the result leaves the future invalid, even when it throws, so the start is
            // collected and a failure printed once. Later calls return the kept server, or null
            // after a failure.
            m_Server = m_Starting.get();
        } catch (const std::exception& error) {
            m_Failure = std::current_exception();
            fmt::print(stderr, "The game's own server could not start: {}\n", error.what());
        }
    }
    return m_Server.get();
}

Server& EmbeddedServer::GetServer() {
    if (Server* server = Started())
        return *server;
    // Null from Started means that the failure has been stored, so there is an exception to throw.
    std::rethrow_exception(m_Failure);
}

std::unique_ptr<net::Connection> EmbeddedServer::Connect(std::string_view service) {
    if (Server* server = Started())
        return std::make_unique<LocalConnection>(*server, service);
    return std::make_unique<RefusedConnection>();
}

void EmbeddedServer::Wait() {
    if (Server* server = Started())
        server->WaitIdle();
}

} // namespace server
