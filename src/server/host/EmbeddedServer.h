#pragma once

#include "net/Transport.h"
#include "server/host/Server.h"

#include <future>
#include <mutex>

namespace server {

/// A server inside the game's own process, reached through the same messages as one across the network. It starts on
/// a thread of its own, so that the game builds its first scene meanwhile; whatever needs it first waits for it.
class EmbeddedServer final : public net::Transport {
public:
    /// Stand-ins are always allowed here: the save belongs to the player.
    explicit EmbeddedServer(Settings settings);
    ~EmbeddedServer() override;

    /// A server that could not start refuses every connection, so that the game tells the player.
    std::unique_ptr<net::Connection> Connect(std::string_view service) override;
    void Wait() override;
    /// Opens the save on the server's thread ahead of the first call, as soon as the server has started, without
    /// waiting for it here.
    void OpenAhead();

    /// Throws what kept the server from starting.
    Server& GetServer();

private:
    /// Null when it could not start.
    Server* Started();

    /// Before the start, which reads them.
    std::mutex m_AheadMutex;
    Server* m_Begun = nullptr;
    bool m_OpensAhead = false;

    std::future<std::unique_ptr<Server>> m_Starting;
    std::unique_ptr<Server> m_Server;
    std::exception_ptr m_Failure;
};

} // namespace server
