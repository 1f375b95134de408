#pragma once

#include "foundation/popups/ModalDialog.h"

/// The panel in which the player reads what has happened, line by line.
class MatchActionLogsUI : public ModalDialog {
public:
    MatchActionLogsUI() : ModalDialog("hud/log/MatchActionLogsUI.qml") {}

    /// As the open panel's list has them.
    size_t GetLineCount() const { return static_cast<size_t>(m_List.Get("count").Int()); }

private:
    void OnCreate() override;
    void Open();

    /// What the recorder held at the first opening, and every line since; none is taken away during the match.
    std::vector<ui::Props> m_Lines;
    /// Lines before the first opening come from the recorder at once, not one by one.
    bool m_IsFilled = false;
    ui::List m_List{m_View, "logLines"};
};
