#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

/// An ordered, reliable stream of messages to one of the server's services. Destroying it closes it.
/// The owner polls, so that messages reach the game at known points of the frame; it may ask to be told, from any
/// thread, that one has arrived, so that it can come to them sooner.
class Connection {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Connection() = default;

    /// Messages that arrived before the connection closed can still be received afterwards.
    virtual State GetState() const = 0;
    /// Dropped unless the connection is open.
    virtual void Send(std::string message) = 0;
    virtual std::optional<std::string> Receive() = 0;
    /// Calls `arrived` after each message comes, on whatever thread it comes on, until the connection is destroyed.
    virtual void TellOnArrival(std::function<void()> arrived) { (void)arrived; }
};

/// The way to a server, inside this process or across the network. It must outlive its connections.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::unique_ptr<Connection> Connect(std::string_view service) = 0;
    /// The same service of another server that shares this one's players, at a ws:// or wss:// address. Nothing
    /// when it cannot be reached from here.
    virtual std::unique_ptr<Connection> ConnectTo(std::string_view /*address*/, std::string_view /*service*/) {
        return nullptr;
    }
    /// Blocks while the server works: until the embedded one has handled all it was sent, or for a moment of traffic.
    virtual void Wait() = 0;
};

} // namespace net
