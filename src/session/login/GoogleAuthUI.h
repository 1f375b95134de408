#pragma once

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "session/login/BackendAuthentication.h"

/// The settings screen's buttons for linking the account to Google and for logging in with it.
class GoogleAuthUI : public Component {
public:
    /// Suggests linking, unless the account is linked.
    void OpenLinkGuideClick();
    static bool HasSuggestedLink();
    /// The message that the Google account already belongs to another is up.
    bool IsLoginInfoShown() const;

private:
    void OnCreate() override;
    void RefreshButtons();
    void OpenConfirmLoginClick();
    void LinkGoogleAccountClick();
    void OnLinked();
    void OnLinkFailed(const BackendError& error);

    Ref<BackendAuthentication> m_Authentication;
    ui::View m_View{"session/login/GoogleAuthUI.qml", "settingsAccount", ui::Making::WithScene};
    ui::Button m_LinkButton{m_View, "linkAccount"};
    ui::Button m_LoginButton{m_View, "loginWithGoogle"};
    /// The shared question dialog holds that message, until it shows another.
    bool m_HoldsLoginInfo = false;
};
