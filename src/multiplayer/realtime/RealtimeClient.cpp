#include "multiplayer/realtime/RealtimeClient.h"

#include "contract/rooms/RoomKeys.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "session/gateway/BackendLink.h"

namespace {

/// A scene is loaded at the end of one frame, and its components start after the network's part of the next.
constexpr int kFramesToStartScene = 2;

/// The embedded server lives on the game's wall clock, which a stepped game drives.
std::chrono::milliseconds ReadClock() {
    return BackendLink::Current().IsEmbedded() ? Time::UtcNow().time_since_epoch() : net::RoomClient::SteadyClock();
}

std::vector<net::RoomInfo> ReadRoomList(const RoomValue& list) {
    std::vector<net::RoomInfo> rooms;
    for (const RoomValue& room : list.List())
        rooms.push_back({room[0].Text(), room[1].Int(), room[2].Int(), UnpackProperties(room[3])});
    return rooms;
}

} // namespace

RealtimeClient::RealtimeClient() : RoomClient(ReadClock) {
    // Made first, the link is destroyed last, and so its transport outlives our connection.
    BackendLink::Current();
    Engine::Current().OnFrameBegin.Subscribe(this, &RealtimeClient::OnFrameBegin);
    Engine::Current().OnFrameEnd.Subscribe(this, [this] { Flush(); });
    // What the other players send is taken once a frame, so a still screen keeps its frames while they may send.
    Engine::Current().OnAskedIfWaiting.Subscribe(this, [this](bool& isWaiting) { isWaiting |= IsConnected(); });
}

RealtimeClient& RealtimeClient::Current() {
    return AppState<RealtimeClient>();
}

bool RealtimeClient::Connect() {
    return RoomClient::Connect(BackendLink::Current().Transport());
}

bool RealtimeClient::IsListening() const {
    return Time::Frame() >= m_QuietUntilFrame;
}

void RealtimeClient::OnFrameBegin() {
    if (IsConnected() && Engine::Current().Options().IsStepped && BackendLink::Current().IsEmbedded())
        BackendLink::Current().Transport().Wait();
    Pump();
}

void RealtimeClient::OnNotice(net::RoomNotice notice, const RoomValues& args) {
    using enum net::RoomNotice;
    switch (notice) {
    case Welcome:
        return OnConnectedToMaster.Raise();
    case JoinedLobby:
        return OnJoinedLobby.Raise();
    case RoomList:
        return OnRoomListUpdate.Raise(ReadRoomList(args[1]));
    case JoinedRoom:
        return OnJoinedRoom.Raise();
    case JoinFailed:
        return OnJoinRandomFailed.Raise();
    case CreateFailed:
        return OnCreateRoomFailed.Raise();
    case PlayerEntered:
        return OnPlayerEnteredRoom.Raise(args[0].Int());
    case PlayerLeft:
        return OnPlayerLeftRoom.Raise(args[0].Int());
    case PropertiesChanged:
        return OnRoomPropertiesChanged.Raise(UnpackProperties(args[0]));
    case SceneLoad:
        return FollowMaster(args[0].Text());
    case Instantiated:
        return OnInstantiated.Raise(args[0].Int(), args[1].Text(), args[2].List());
    case Refused:
        return OnEventRefused.Raise();
    case Event:
        return OnEvent.Raise({args[0].Int(), args[1].Int(), args[2].List()});
    case Pong:
    case Redirect:
        return;
    }
}

// The master is a stranger, who may take this player to a duel but nowhere else.
void RealtimeClient::FollowMaster(const std::string& scene) {
    if (scene != RoomKeys::DuelScene || Scenes::ActiveName() == scene)
        return Log::Warning("[RealtimeClient] Refused to load a scene for the room");
    Scenes::Load(scene);
    m_QuietUntilFrame = Time::Frame() + kFramesToStartScene;
}
