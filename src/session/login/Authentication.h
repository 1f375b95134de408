#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

enum class ConnectingPhase { Authenticating, Connecting, Loading, OldVersion, Failed };

/// A login of the scene: it reports its progress, says when the player is in, and who is playing.
class Authentication : public Component {
public:
    Event<ConnectingPhase> OnAuthStateChanged;
    /// The player is in; managers load their state here.
    Event<Authentication&> OnAuthenticated;
    /// Raised right after, for work that needs every manager loaded.
    Event<Authentication&> OnAfterAuthenticated;

    virtual void Authenticate() = 0;
    virtual const std::string& GetPlayerName() const = 0;
    virtual const std::string& GetPlayerId() const = 0;
    virtual bool IsNewUser() const = 0;
    virtual bool IsOnlineRequired() const = 0;
    virtual bool IsOK() const { return true; }
};
