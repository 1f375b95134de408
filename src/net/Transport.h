#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

/// An ordered, reliable stream of messages to one of the server's services. Destroying it closes it.
/// Nothing calls back: the owner polls, so that messages reach the game at one known point of the frame.
class Connection {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Connection() = default;

    /// Messages that arrived before the connection closed can still be received afterwards.
    virtual State GetState() const = 0;
    /// Dropped unless the connection is open.
    virtual void Send(std::string message) = 0;
    virtual std::optional<std::string> Receive() = 0;
};

/// The way to a server, inside this process or across the network. It must outlive its connections.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::unique_ptr<Connection> Connect(std::string_view service) = 0;
    /// Blocks while the server works: until the embedded one has handled all it was sent, or for a moment of traffic.
    virtual void Wait() = 0;
};

} // namespace net
