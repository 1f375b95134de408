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
                                            m_PushToken = token;
                                            RegisterForPush();
                                        }});
}

void PushNotification::RegisterForPush() {
    if (m_PushToken.empty() || !Find<BackendAuthentication>()->IsOK())
        return;
    Find<BackendAPI>()->CallDirect(BackendOperations::RegisterForPush,
                                   {{"DeviceToken", std::exchange(m_PushToken, {})}}, {},
                                   {this, [] { Log::Warning("[PushNotification] Failed To Register"); }});
}
