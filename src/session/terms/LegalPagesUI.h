#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// Shows the terms and the privacy policy: the host's web pages where there are any, else the game's own.
class LegalPagesUI : public Component {
public:
    void OpenTermsClick();
    void OpenPrivacyPolicyClick();

private:
    void OnCreate() override;
    void Open(const std::string& url, const ui::Props& page);

    ui::View m_SettingsButtons{"session/terms/LegalButtons.qml", "settingsAccount"};
    ui::Button m_Terms{m_SettingsButtons, "terms"};
    ui::Button m_Privacy{m_SettingsButtons, "privacy"};
    ui::View m_Page{"session/terms/LegalPage.qml", ui::Layer::Popup};
    ui::Button m_Close{m_Page, "close"};
};
