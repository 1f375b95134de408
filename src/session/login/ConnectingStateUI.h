#pragma once

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "session/login/BackendAuthentication.h"

/// The title screen: shows how the login is going, and fades away over the scene that follows it.
class ConnectingStateUI : public Component {
public:
    void ShowStatePanel(ConnectingPhase phase);

private:
    void OnCreate() override;
    void ShowProblem(std::string_view title, std::string_view text, bool canRetry);
    Routine Finish();

    Ref<BackendAuthentication> m_Authentication;
    ui::View m_View{"session/login/ConnectingStateUI.qml", ui::Layer::Cover};
    ui::Label m_ConnectingText{m_View, "connectingText"};
    ui::Button m_InitGameButton{m_View, "startGame"};
    ui::Clip m_Fade{m_View, "connection_fade"};
    ui::View m_Problem{"session/login/LoginProblemUI.qml", ui::Layer::Cover};
    ui::Button m_RetryButton{m_Problem, "retryLogin"};
};
