#pragma once

#include "contract/BackendFunctions.h"
#include "contract/BackendRecords.h"
#include "net/BackendClient.h"
#include "net/rooms/Room.h"
#include "session/gateway/BackendLink.h"

/// Logs another player in on the game's server, named when a name is given, and gives what rooms and chat ask of them.
inline net::AuthValues LogInStranger(char device = 's', const std::string& displayName = {}) {
    net::BackendClient backend(BackendLink::Current().Transport());
    const auto call = [&](const char* function, nlohmann::json arguments) {
        nlohmann::json result;
        backend.Call(function, std::move(arguments), [&](const net::Answer& answer) { result = answer.Result; });
        backend.WaitIdle();
        backend.Pump();
        return result;
    };
    const LoginResult login = call(BackendOperations::LoginWithDevice, {{"CustomId", std::string(32, device)}});
    backend.SetSessionTicket(login.SessionTicket);
    if (!displayName.empty())
        call(BackendOperations::SetDisplayName, {{"DisplayName", displayName}});
    return {login.BackendId, call(BackendOperations::GetRealtimeToken, nlohmann::json::object())["token"]};
}
