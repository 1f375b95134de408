#include "multiplayer/connection/RealtimeAuthentication.h"

#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/realtime/RealtimeClient.h"

void RealtimeAuthentication::OnCreate() {
    Authenticate();
}

void RealtimeAuthentication::Authenticate() {
    if (RealtimeClient::Current().IsConnected())
        return Authenticated();
    OnAuthStateChanged.Raise(ConnectingPhase::Connecting);
    Start(ConnectRoutine());
}

Routine RealtimeAuthentication::ConnectRoutine() {
    while (!Find<RealtimeConnectToMaster>()->Connect())
        co_await NextFrame();
    Authenticated();
}

void RealtimeAuthentication::Authenticated() {
    m_IsOK = true;
    OnAuthenticated.Raise(*this);
}
