#pragma once

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "session/login/BackendAuthentication.h"

/// The title screen: shows how the login is going, and fades away over the scene that follows it. That scene is built
/// beneath it, and may neither take the back key nor open anything unasked while it is still covered.
class ConnectingStateUI : public Component, public IBackKeyBlocker {
public:
    static constexpr const char* kViewFile = "session/login/ConnectingStateUI.qml";

    void ShowStatePanel(ConnectingPhase phase);

    // The menu beneath is built early only to be ready: until the launcher lets it in, it is not yet the scene, and
    // a quit question of its handler would open out of sight behind this screen.
    bool BlocksBackKey() const override { return m_IsLeaving; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// Once, as soon as every object of the scene exists.
    void ShowScreen();
    void ShowProblem(std::string_view title, std::string_view text, bool canRetry);
    Routine Finish();

    Ref<BackendAuthentication> m_Authentication;
    bool m_IsLeaving = false;
    ui::View m_View{kViewFile, ui::Layer::Cover};
    ui::Label m_ConnectingText{m_View, "connectingText"};
    ui::Button m_InitGameButton{m_View, "startGame"};
    ui::Clip m_Fade{m_View, "connection_fade"};
    ui::View m_Problem{"session/login/LoginProblemUI.qml", ui::Layer::Cover};
    ui::Button m_RetryButton{m_Problem, "retryLogin"};
};
