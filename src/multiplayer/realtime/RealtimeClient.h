#pragma once

#include "engine/core/Event.h"
#include "net/rooms/RoomClient.h"

/// This run's client of the room server. What has arrived is raised at the start of a frame, and what a frame has
/// asked for leaves at its end. It follows the master's `LoadLevel`, and stays quiet until that scene has started.
class RealtimeClient : public net::RoomClient, public Tracked {
public:
    Event<> OnConnectedToMaster;
    /// After a refusal, a lost connection or `Disconnect`; never inside that call.
    Event<> OnDisconnected;
    Event<> OnJoinedLobby;
    /// The whole list, each time.
    Event<const std::vector<net::RoomInfo>&> OnRoomListUpdate;
    /// Also for the room's creator.
    Event<> OnJoinedRoom;
    Event<> OnJoinRandomFailed;
    Event<> OnCreateRoomFailed;
    /// Both with the actor's number.
    Event<int> OnPlayerEnteredRoom;
    Event<int> OnPlayerLeftRoom;
    Event<const RoomProperties&> OnRoomPropertiesChanged;
    /// With the view id, the template's name and its arguments.
    Event<int, const std::string&, const RoomValues&> OnInstantiated;
    Event<const net::RoomEvent&> OnEvent;
    /// In the place of the echo of an event that the room has not passed on.
    Event<> OnEventRefused;

    RealtimeClient();

    static RealtimeClient& Current();

    /// Connects to the game's server with the values of `SetAuthValues`.
    bool Connect();

private:
    bool IsListening() const override;
    void OnNotice(net::RoomNotice notice, const RoomValues& args) override;
    void OnConnectionEnded() override { OnDisconnected.Raise(); }

    void OnFrameBegin();
    void FollowMaster(const std::string& scene);

    int64_t m_QuietUntilFrame = 0;
};
