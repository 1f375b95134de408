/*
 * Reports a login as done as soon as a connection to the master server exists or has been
 * requested, with a fixed player name and an empty id.
 */
#include "multiplayer/connection/RealtimeAuthentication.h"

#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/realtime/RealtimeClient.h"

void RealtimeAuthentication::OnCreate() {
    Authenticate();
}

void RealtimeAuthentication::Authenticate() {
    if (RealtimeClient::Current().IsConnected())
        return OnAuthenticated.Raise(*this);
    OnAuthStateChanged.Raise(ConnectingPhase::Connecting);
    Start(ConnectRoutine());
}

const std::string& RealtimeAuthentication::GetPlayerName() const {
    static const std::string name = "Player";
    return name;
}

const std::string& RealtimeAuthentication::GetPlayerId() const {
    static const std::string none;
    return none;
}

Routine RealtimeAuthentication::ConnectRoutine() {
    // Tries again every frame until the request goes out, so listeners may hear of success before
    // the connection is ready.
    while (!Find<RealtimeConnectToMaster>()->Connect())
        co_await NextFrame();
    OnAuthenticated.Raise(*this);
}
