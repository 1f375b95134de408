#pragma once

#include <memory>
#include <string>

namespace server {

/// The client at the other end of a connection. Using one that has gone does nothing.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void Send(std::string message) = 0;
    /// What was sent before still arrives. The service's OnClosed follows later, never from inside this call.
    virtual void Close() = 0;
    /// The network address that it connects from, for the bounds on what one address may create. Empty for a client
    /// on this machine, which the bounds do not count.
    virtual std::string Address() const { return {}; }
};

using PeerRef = std::shared_ptr<Peer>;

/// Something that clients connect to by name. All services are called on the server's one thread, and so need no locks.
/// An exception that escapes is logged and closes the connection concerned.
class Service {
public:
    virtual ~Service() = default;

    virtual void OnOpened(const PeerRef&) {}
    virtual void OnMessage(const PeerRef& peer, std::string message) = 0;
    virtual void OnClosed(const PeerRef&) {}
    /// After each run of messages, and a few times a second when there are none.
    virtual void Update() {}
};

} // namespace server
