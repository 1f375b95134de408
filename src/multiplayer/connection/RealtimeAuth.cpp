#include "multiplayer/connection/RealtimeAuth.h"

#include "contract/BackendFunctions.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void RealtimeAuth::RequestRealtimeToken(const LoginResult& login, Callback<bool> onDone) {
    const auto install = [playerId = login.BackendId, onDone](const CloudAnswer& answer) {
        const std::string token = answer.HasResult() ? answer.Result().value("token", "") : "";
        RealtimeClient::Current().SetAuthValues({playerId, token});
        onDone(!token.empty());
    };
    // A failed request still replaces the values of an earlier login, which would let this player into rooms and chat
    // under the earlier account.
    Find<BackendAPI>()->CallDirect(BackendOperations::GetRealtimeToken, nlohmann::json::object(), {this, install},
                                   {this, [install] { install({}); }});
}
