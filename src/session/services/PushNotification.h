#pragma once

#include "engine/scene/Component.h"

/// Registers the device's push token with the backend, once it has both the token and a login.
class PushNotification : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void RegisterForPush();

    std::string m_PushToken;
};
