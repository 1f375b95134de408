/*
 * Logs a player in through a short-lived backend client whose calls are made to look synchronous:
 * each is sent, waited for and pumped before the next.
 */
#include "bench/NewPlayers.h"

#include "contract/BackendFunctions.h"
#include "contract/BackendRecords.h"
#include "net/BackendClient.h"
#include "net/Secrets.h"

net::AuthValues LogInNewPlayer(net::Transport& transport, const std::string& displayName) {
    net::BackendClient backend(transport);
    // Every call writes its answer here, so two calls must not overlap.
    nlohmann::json result;
    const auto call = [&](const char* function, nlohmann::json arguments) {
        backend.Call(function, std::move(arguments), [&](const net::Answer& answer) { result = answer.Result; });
        backend.WaitIdle();
        backend.Pump();
        return result;
    };
    const LoginResult login = call(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}});
    // The ticket has to be set before the calls that follow, which are made in this player's
    // session.
    backend.SetSessionTicket(login.SessionTicket);
    if (!displayName.empty())
        call(BackendOperations::SetDisplayName, {{"DisplayName", displayName}});
    return {login.BackendId, call(BackendOperations::GetRealtimeToken, nlohmann::json::object()).at("token")};
}
