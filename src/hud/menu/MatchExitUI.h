#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The menu of a match: go on, restart, surrender or leave. What leaving means is up to the mode's manager.
class MatchExitUI : public Component {
public:
    Event<> OnExitConfirmed;
    /// Asked before the panel opens: each handler writes its answer, so the last one added decides, and false keeps it
    /// shut.
    Event<bool&> CanOpenConfirmPanel;

    void OpenExitConfirmPanelClick(bool open);
    void ConfirmExitClick();
    void ConfirmRestartClick();
    void ConfirmSurrenderClick();
    void ConfirmNextStageClick();

private:
    void OnCreate() override;
    void Refresh();

    ui::View m_View{"hud/menu/MatchExitUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    ui::Button m_Resume{m_View, "resumeMatch"};
    ui::Button m_Restart{m_View, "restartMatch"};
    ui::Button m_Surrender{m_View, "surrenderMatch"};
    ui::Button m_Leave{m_View, "leaveMatch"};
};
