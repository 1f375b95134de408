#pragma once

#include "engine/core/Ref.h"
#include "net/SocketTransport.h"

/// The way to a real server for a stepped game. Traffic with the rooms is delayed, each way, by a span of game time,
/// and the game waits while the server works, so that the server's own pace adds nothing to that.
class SlowTransport final : public net::Transport {
public:
    SlowTransport(const std::string& url, int delayMs) : m_Sockets(url), m_DelaySeconds(delayMs / 1000.0) {}

    std::unique_ptr<net::Connection> Connect(std::string_view service) override;
    std::unique_ptr<net::Connection> ConnectTo(std::string_view address, std::string_view service) override;
    void Wait() override { m_Sockets.Wait(); }

    /// Whether this game has said anything to the rooms since the last call.
    bool TakeHasSpoken() { return std::exchange(m_HasSpoken, false); }
    /// Waits for all that the rooms have said so far.
    void CatchUp();

private:
    class SlowConnection;

    std::unique_ptr<net::Connection> Slow(std::unique_ptr<net::Connection> socket);

    net::SocketTransport m_Sockets;
    double m_DelaySeconds;
    Ref<SlowConnection> m_Rooms;
    bool m_HasSpoken = false;
};
