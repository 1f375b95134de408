#pragma once

#include "net/SocketTransport.h"

/// The way to a real server for a stepped game. Traffic with the rooms is delayed, each way, by a span of game time,
/// and the game waits while the server works, so that the server's own pace adds nothing to that.
class SlowTransport final : public net::Transport {
public:
    SlowTransport(const std::string& url, int delayMs) : m_Sockets(url), m_DelaySeconds(delayMs / 1000.0) {}

    std::unique_ptr<net::Connection> Connect(std::string_view service) override;
    void Wait() override { m_Sockets.Wait(); }

private:
    net::SocketTransport m_Sockets;
    double m_DelaySeconds;
};
