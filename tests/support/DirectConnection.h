/*
 * Joins a client to a `server::Service` without a network: a sent message runs the service before
 * `Send` returns, and what the service sends back waits in the peer's queue until `Receive` takes
 * it, oldest first.
 */
#pragma once

#include "net/Transport.h"
#include "server/host/Service.h"

#include <deque>

/// Both ends of a connection, with the service called inside `Send`.
class DirectConnection : public net::Connection {
public:
    // `m_Peer` has its initialiser at its declaration, so it exists before this body hands it to
    // the service.
    explicit DirectConnection(server::Service& service) : m_Service(service) { service.OnOpened(m_Peer); }
    ~DirectConnection() override { m_Service.OnClosed(m_Peer); }

    // `Peer::Close` leaves the queue alone, so replies sent before it can still be received.
    State GetState() const override { return m_Peer->IsOpen ? State::Open : State::Closed; }
    void Send(std::string message) override { m_Service.OnMessage(m_Peer, std::move(message)); }

    std::optional<std::string> Receive() override {
        if (m_Peer->Unread.empty())
            return std::nullopt;
        const std::string message = m_Peer->Unread.front();
        m_Peer->Unread.pop_front();
        return message;
    }

private:
    struct Peer : server::Peer {
        std::deque<std::string> Unread;
        bool IsOpen = true;

        void Send(std::string message) override { Unread.push_back(std::move(message)); }
        void Close() override { IsOpen = false; }
    };

    server::Service& m_Service;
    std::shared_ptr<Peer> m_Peer = std::make_shared<Peer>();
};
