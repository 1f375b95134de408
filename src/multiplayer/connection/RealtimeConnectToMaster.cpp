/*
 * Asks the shared realtime client for a connection or ends it, and logs the room count once the
 * master server answers.
 */
#include "multiplayer/connection/RealtimeConnectToMaster.h"

#include "engine/core/Log.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "net/rooms/RoomWire.h"

// The two limits must change together: the build stops here when they differ.
static_assert(RealtimeConnectToMaster::BackgroundTimeout == net::kRoomSilenceLimit);

void RealtimeConnectToMaster::OnCreate() {
    RealtimeClient::Current().OnConnectedToMaster.Subscribe(this, [] {
        Log::Info("[RealtimeConnectToMaster] Connected to master, rooms: {}", RealtimeClient::Current().CountOfRooms());
    });
}

bool RealtimeConnectToMaster::Connect() {
    RealtimeClient& client = RealtimeClient::Current();
    if (client.IsConnectedAndReady())
        return true;
    if (client.Connect())
        return true;
    // Not final: RealtimeAuthentication calls again on the next frame, so this line can repeat.
    Log::Warning("[RealtimeConnectToMaster] Could not connect to the master server");
    return false;
}

void RealtimeConnectToMaster::Disconnect() {
    if (RealtimeClient::Current().IsConnected())
        RealtimeClient::Current().Disconnect();
}
