#pragma once

#include "engine/core/Routine.h"
#include "session/login/Authentication.h"

/// The login of a scene that plays through the room service alone: it is done once the connection is asked for.
class RealtimeAuthentication : public Authentication {
public:
    void Authenticate() override;
    const std::string& GetPlayerName() const override;
    const std::string& GetPlayerId() const override;
    bool IsNewUser() const override { return false; }
    bool IsOnlineRequired() const override { return true; }

private:
    void OnCreate() override;
    Routine ConnectRoutine();
};
