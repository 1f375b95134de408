#pragma once

#include "foundation/popups/ModalDialog.h"

/// The panel in which the player reads what has happened, line by line.
class MatchActionLogsUI : public ModalDialog {
public:
    MatchActionLogsUI() : ModalDialog("hud/log/MatchActionLogsUI.qml") {}

private:
    void OnCreate() override;
    void Open();

    /// Every line of the match, also those that the recorder has dropped.
    std::vector<ui::Props> m_Lines;
    ui::List m_List{m_View, "logLines"};
};
