#pragma once

#include "foundation/popups/ModalDialog.h"

/// Shows the terms and the privacy policy: the host's web pages where there are any, else the game's own.
class LegalPagesUI : public ModalDialog {
public:
    LegalPagesUI() : ModalDialog("session/terms/LegalPage.qml") {}

    void OpenTermsClick();
    void OpenPrivacyPolicyClick();

private:
    void OnCreate() override;
    void Open(const std::string& url, const ui::Props& page);

    ui::View m_SettingsButtons{"session/terms/LegalButtons.qml", "settingsAccount", ui::Making::WithScene};
    ui::Button m_Terms{m_SettingsButtons, "terms"};
    ui::Button m_Privacy{m_SettingsButtons, "privacy"};
};
