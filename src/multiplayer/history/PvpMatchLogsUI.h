#pragma once

#include "foundation/popups/ModalDialog.h"

struct PvpMatchLog;

/// The player's recent ranked matches, the latest first.
class PvpMatchLogsUI : public ModalDialog {
public:
    PvpMatchLogsUI() : ModalDialog("multiplayer/history/PvpMatchLogsUI.qml") {}

    void Open();

    /// "59m", "47h" or "2d"; empty for a date that is still to come.
    static std::string GetTimeFromMatch(const PvpMatchLog& record);

private:
    void FetchLogs();
    void CreateItems(const std::string& storedLogs);

    ui::List m_List{m_View, "matches"};
    bool m_HasRows = false;
};
