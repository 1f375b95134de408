#pragma once

#include "net/Transport.h"
#include "server/host/Server.h"

namespace server {

/// A server inside the game's own process, reached through the same messages as one across the network.
class EmbeddedServer final : public net::Transport {
public:
    /// Stand-ins are always allowed here: the save belongs to the player.
    explicit EmbeddedServer(Settings settings);

    std::unique_ptr<net::Connection> Connect(std::string_view service) override;
    void Wait() override { m_Server.WaitIdle(); }

    Server& GetServer() { return m_Server; }

private:
    Server m_Server;
};

} // namespace server
