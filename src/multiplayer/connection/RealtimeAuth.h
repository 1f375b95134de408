#pragma once

#include "engine/scene/Component.h"
#include "session/login/BackendAuthentication.h"

/// Fetches, at each login, the token that rooms and chat ask for, and gives it to the realtime client.
class RealtimeAuth : public Component, public IRealtimeLink {
public:
    void RequestRealtimeToken(const LoginResult& login, Callback<bool> onDone) override;
};
