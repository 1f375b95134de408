/*
 * Sends the push token to the backend when both a token and a login are there, whichever comes
 * first. A login and the arrival of a token both lead to `RegisterForPush`, which does nothing
 * until the other half is present. The token waits in `m_PushToken` meanwhile.
 */
#include "session/services/PushNotification.h"

#include "contract/BackendFunctions.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/services/PlatformServices.h"

#include <nlohmann/json.hpp>

void PushNotification::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PushNotification::RegisterForPush);
}

void PushNotification::OnStart() {
    Find<IPushService>()->RequestToken({this, [this](const std::string& token) {
                                            Log::Info("[PushNotification] Received a registration token");
                                            m_PushToken = token;
                                            RegisterForPush();
                                        }});
}

void PushNotification::RegisterForPush() {
    if (m_PushToken.empty() || !Find<BackendAuthentication>()->IsOK())
        return;
    // Taking the token out of the member makes it single-use: a second login in the same run finds
    // it empty and returns above, unless a new token has come.
    const nlohmann::json request = {{"DeviceToken", std::exchange(m_PushToken, {})},
                                    {"SendPushNotificationConfirmation", false},
                                    {"ConfirmationMessage", "Push notifications registered successfully"}};
    Find<BackendAPI>()->CallDirect(BackendOperations::RegisterForPush, request,
                                   {this, [] { Log::Info("[PushNotification] Push Registration Successful"); }},
                                   {this, [] { Log::Warning("[PushNotification] Failed To Register"); }});
}
