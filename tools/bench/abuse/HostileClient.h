#pragma once

#include "contract/BackendRecords.h"
#include "net/BackendClient.h"
#include "net/SocketTransport.h"

/// A player of its own on a real server, whose client sends whatever it is told to, as a cheat's would.
class HostileClient {
public:
    /// Logs in from a new device unless one is named.
    explicit HostileClient(const std::string& serverUrl, const std::string& deviceId = {});

    /// Sends the call under a new id, with this player's ticket, and waits for its answer.
    net::Answer Ask(const std::string& function, nlohmann::json arguments = nlohmann::json::object());
    /// The same under an id of the caller's, and a ticket of the caller's when one is given.
    net::Answer Send(const std::string& id, const std::string& function, nlohmann::json arguments,
                     const std::optional<std::string>& ticket = std::nullopt);
    /// The result of a call that must succeed; throws otherwise, since the attack cannot go on.
    nlohmann::json Must(const std::string& function, nlohmann::json arguments = nlohmann::json::object());

    const LoginResult& Login() const { return m_Login; }
    /// What the server holds for this player, as the game reads it at login.
    CombinedInfo ReadAccount();
    int ReadStatistic(const std::string& name);
    net::SocketTransport& Transport() { return m_Transport; }

private:
    net::SocketTransport m_Transport;
    net::BackendClient m_Client{m_Transport};
    LoginResult m_Login;
};

/// The error code of an answer, NotAuthenticated for a function's answer that refuses the session; None for a result.
BackendErrorCode ErrorOf(const net::Answer& answer);

/// A raw connection to a service, once it is open.
std::unique_ptr<net::Connection> OpenConnection(net::Transport& transport, std::string_view service);
/// The next message on a raw connection, or nothing once it has closed or the time has run out.
std::optional<std::string> AwaitMessage(net::Transport& transport, net::Connection& connection,
                                        std::chrono::milliseconds patience = std::chrono::seconds(5));
/// Whether the server hangs up within the time.
bool AwaitClose(net::Transport& transport, net::Connection& connection,
                std::chrono::milliseconds patience = std::chrono::seconds(5));
