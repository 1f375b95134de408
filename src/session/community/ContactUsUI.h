#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The settings screen's contact form, whose messages are stored on the server for its host to read.
class ContactUsUI : public Component {
public:
    static constexpr int MinLength = 5;

private:
    void OnCreate() override;
    void OpenClick(bool open);
    void SendClick();
    void OnSent(bool isWritten);

    ui::View m_SettingsButton{"session/community/ContactButton.qml", "settingsAccount"};
    ui::Button m_Open{m_SettingsButton, "contactUs"};
    ui::View m_ContactPanel{"session/community/ContactUsUI.qml", ui::Layer::Popup};
    ui::TextField m_InputField{m_ContactPanel, "contactMessage"};
    ui::Button m_Send{m_ContactPanel, "sendMessage"};
    ui::Button m_Close{m_ContactPanel, "close"};
};
