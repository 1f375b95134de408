#pragma once

#include "foundation/popups/ModalDialog.h"
#include "net/rooms/Room.h"

/// The browser of the rooms that players opened themselves: it lists those the lobby reports, and joins one on a tap.
class RealtimeJoinRoomUI : public ModalDialog {
public:
    RealtimeJoinRoomUI() : ModalDialog("multiplayer/rooms/RealtimeJoinRoomUI.qml") {}

    /// Behind fades of its own.
    void OpenRoomsClick(bool open);
    void RefreshRoomList();
    void JoinRoom(const std::string& name);

    /// The rows that a list of the lobby shows: only rooms that someone can still enter.
    static std::vector<ui::Props> BuildRows(const std::vector<net::RoomInfo>& rooms);

private:
    void OnCreate() override;

    void ShowRooms();
    void EnterLobby();
    Routine RefreshRoomsRoutine();
    void OnJoinFailed();
    void SetJoining(bool joining) { m_View.Set("joining", joining); }

    std::vector<net::RoomInfo> m_Rooms;
    /// The names of the rows on show, in their order.
    /// The rooms of the rows, as they were when the rows were made.
    std::vector<net::RoomInfo> m_Listed;
    bool m_IsRefreshing = false;
    bool m_IsJoining = false;
    ui::Button m_Refresh{m_View, "refreshRooms"};
    ui::Button m_Create{m_View, "createRoom"};
    ui::List m_List{m_View, "roomRows"};
};
