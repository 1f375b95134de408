#pragma once

#include "contract/GameMode.h"
#include "foundation/popups/ModalDialog.h"

/// The form that opens a room of the player's own, on a chosen map and mode, and waits in it for whoever picks it.
class RealtimeRoomCreationUI : public ModalDialog {
public:
    RealtimeRoomCreationUI() : ModalDialog("multiplayer/rooms/RealtimeRoomCreationUI.qml") {}

    void OpenCreateRoomClick(bool open);
    void HandleRoomCreationResult(bool success);

private:
    void OnCreate() override;

    void CreateRoomClick();
    void LeaveRoomClick();

    std::vector<std::string> m_Maps;
    int m_MapIndex = 0;
    int m_ModeIndex = 0;
    int m_PlayersIndex = 0;
    bool m_IsCreating = false;
    bool m_IsWaiting = false;
    ui::Dropdown m_MapChoice{m_View, "mapChoice"};
    ui::Dropdown m_ModeChoice{m_View, "modeChoice"};
    ui::Dropdown m_PlayersChoice{m_View, "playersChoice"};
    ui::Button m_Confirm{m_View, "confirmRoom"};
    ui::Button m_Leave{m_View, "leaveRoom"};
};
