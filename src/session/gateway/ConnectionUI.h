#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/popups/IMenuCover.h"

/// Tells the player that their calls are not getting through, and leads to a new login once the session has ended.
class ConnectionUI : public Component, public IMenuCover {
public:
    /// A new showing replaces the running one.
    void ShowBadConnectionPanel(float seconds = kDefaultSeconds) { Show(seconds, false); }
    bool IsShown() const { return m_Panel.IsVisible(); }
    bool IsSessionNoticeShown() const { return m_SessionNotice.IsVisible(); }
    bool CoversMenu() const override { return IsSessionNoticeShown(); }

private:
    static constexpr float kDefaultSeconds = 3.0f;

    void OnCreate() override;
    /// A failure colours the panel red; what the server said about it is not shown.
    void Show(float seconds, bool isFailure);
    Routine HideAfter(float seconds);

    ui::View m_Panel{"session/gateway/ConnectionUI.qml", ui::Layer::Alert};
    ui::View m_SessionNotice{"session/gateway/SessionEndedUI.qml", ui::Layer::Alert};
    ui::Button m_LogInAgain{m_SessionNotice, "logInAgain"};
};
