#pragma once

#include "engine/scene/Component.h"
#include "session/login/BackendAuthentication.h"

/// Fetches the token of one login, which rooms and chat ask for, and gives it to the realtime client.
class RealtimeAuth : public IRealtimeAuth {
public:
    void RequestRealtimeToken(const LoginResult& login) override;

private:
    void OnRealtimeAuthentication(const CloudAnswer& answer);
    void Install(std::string token);

    LoginResult m_BackendLoginResult;
};

/// Has each login link the realtime service.
class RealtimeLink : public Component, public IRealtimeLink {
public:
    std::unique_ptr<IRealtimeAuth> CreateRealtimeAuth() const override { return std::make_unique<RealtimeAuth>(); }
};
