#include "bench/abuse/HostileClient.h"

#include "contract/BackendFunctions.h"
#include "net/Secrets.h"

using SteadyClock = std::chrono::steady_clock;

HostileClient::HostileClient(const std::string& serverUrl, const std::string& deviceId) : m_Transport(serverUrl) {
    const net::Answer login =
        Ask(BackendOperations::LoginWithDevice, {{"CustomId", deviceId.empty() ? net::NewSecret() : deviceId}});
    if (login.Error)
        throw std::runtime_error("The login was refused: " + login.Error->GenerateErrorReport());
    m_Login = login.Result.get<LoginResult>();
    m_Client.SetSessionTicket(m_Login.SessionTicket);
}

net::Answer HostileClient::Ask(const std::string& function, nlohmann::json arguments) {
    return Send(m_Client.NewRequestId(), function, std::move(arguments));
}

net::Answer HostileClient::Send(const std::string& id, const std::string& function, nlohmann::json arguments,
                                const std::optional<std::string>& ticket) {
    if (ticket)
        m_Client.SetSessionTicket(*ticket);
    net::Answer received;
    m_Client.Send({id, function, std::move(arguments), {}}, [&](const net::Answer& answer) { received = answer; });
    m_Client.SetSessionTicket(m_Login.SessionTicket);
    m_Client.WaitIdle();
    m_Client.Pump();
    return received;
}

nlohmann::json HostileClient::Must(const std::string& function, nlohmann::json arguments) {
    const net::Answer answer = Ask(function, std::move(arguments));
    if (answer.Error)
        throw std::runtime_error(function + " was refused: " + answer.Error->GenerateErrorReport());
    return answer.Result;
}

CombinedInfo HostileClient::ReadAccount() {
    return Must(BackendOperations::GetCombinedInfo).get<CombinedInfo>();
}

int HostileClient::ReadStatistic(const std::string& name) {
    return ReadAccount().FindStatistic(name).value_or(0);
}

BackendErrorCode ErrorOf(const net::Answer& answer) {
    const auto refusal = answer.Result.find(BackendFunctions::InvalidSessionTicketKey);
    if (answer.Result.is_object() && refusal != answer.Result.end() && refusal->is_boolean())
        return BackendErrorCode::NotAuthenticated;
    return answer.Error ? answer.Error->Error : BackendErrorCode::None;
}

std::unique_ptr<net::Connection> OpenConnection(net::Transport& transport, std::string_view service) {
    std::unique_ptr<net::Connection> connection = transport.Connect(service);
    while (connection->GetState() == net::Connection::State::Connecting)
        transport.Wait();
    if (connection->GetState() != net::Connection::State::Open)
        throw std::runtime_error("The server turned a connection away");
    return connection;
}

std::optional<std::string> AwaitMessage(net::Transport& transport, net::Connection& connection,
                                        std::chrono::milliseconds patience) {
    const auto deadline = SteadyClock::now() + patience;
    while (SteadyClock::now() < deadline) {
        if (std::optional<std::string> message = connection.Receive())
            return message;
        if (connection.GetState() == net::Connection::State::Closed)
            return std::nullopt;
        transport.Wait();
    }
    return std::nullopt;
}

bool AwaitClose(net::Transport& transport, net::Connection& connection, std::chrono::milliseconds patience) {
    const auto deadline = SteadyClock::now() + patience;
    while (connection.GetState() != net::Connection::State::Closed && SteadyClock::now() < deadline)
        transport.Wait();
    return connection.GetState() == net::Connection::State::Closed;
}
