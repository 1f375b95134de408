/*
 * Fetches a realtime token after a backend login and installs it, with the player's backend id, in
 * the realtime client. Each answer or failure replaces the installed values first and then raises
 * one of two events.
 */
#include "multiplayer/connection/RealtimeAuth.h"

#include "contract/BackendFunctions.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

void RealtimeAuth::RequestRealtimeToken(const LoginResult& login) {
    // Kept because Install needs the BackendId when the answer arrives, after this call has
    // returned.
    m_BackendLoginResult = login;
    // A failed request still replaces the values of an earlier login, which would let this player into rooms and chat
    // under the earlier account.
    Find<BackendAPI>()->CallDirect(BackendOperations::GetRealtimeToken, nlohmann::json::object(),
                                   {this, [this](const CloudAnswer& answer) { OnRealtimeAuthentication(answer); }},
                                   {this, [this] {
                                        Install("");
                                        OnRealtimeAuthFailed.Raise();
                                    }});
}

void RealtimeAuth::OnRealtimeAuthentication(const CloudAnswer& answer) {
    // An answer without a result or a token counts as a failure, with an empty token installed.
    std::string token = answer.HasResult() ? answer.Result().value("token", "") : "";
    // Tested before the move, which leaves the string's content unspecified.
    const bool isIssued = !token.empty();
    Install(std::move(token));
    if (isIssued)
        OnRealtimeAuthSuccess.Raise();
    else
        OnRealtimeAuthFailed.Raise();
}

void RealtimeAuth::Install(std::string token) {
    RealtimeClient::Current().SetAuthValues({m_BackendLoginResult.BackendId, std::move(token)});
}
