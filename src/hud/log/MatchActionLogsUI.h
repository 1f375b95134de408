#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The panel in which the player reads what has happened, line by line.
class MatchActionLogsUI : public Component {
public:
    void OpenClick(bool open);

private:
    void OnCreate() override;

    /// Every line of the match, also those that the recorder has dropped.
    std::vector<ui::Props> m_Lines;
    ui::View m_View{"hud/log/MatchActionLogsUI.qml", ui::Layer::Popup};
    ui::List m_List{m_View, "logLines"};
    ui::Button m_Close{m_View, "close"};
};
