#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "session/login/BackendAuthentication.h"

#include <string>

/// The login of a scene that plays through the room service alone: it is done once the connection is asked for.
class RealtimeAuthentication : public Component {
public:
    Event<ConnectingPhase> OnAuthStateChanged;
    Event<RealtimeAuthentication&> OnAuthenticated;

    void Authenticate();
    std::string GetPlayerName() const { return "Player"; }
    std::string GetPlayerId() const { return {}; }
    bool IsNewUser() const { return false; }
    bool IsOnlineRequired() const { return true; }
    bool IsOK() const { return m_IsOK; }

private:
    void OnCreate() override;
    Routine ConnectRoutine();
    void Authenticated();

    bool m_IsOK = false;
};
