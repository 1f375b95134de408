#pragma once

#include "foundation/popups/ModalDialog.h"

/// The settings screen's contact form, whose messages are stored on the server for its host to read.
class ContactUsUI : public ModalDialog {
public:
    static constexpr int MinLength = 5;

    ContactUsUI() : ModalDialog("session/community/ContactUsUI.qml") {}

private:
    void OnCreate() override;
    void OpenClick();
    void SendClick();
    void OnSent(bool isWritten);

    ui::View m_SettingsButton{"session/community/ContactButton.qml", "settingsAccount", ui::Making::WithScene};
    ui::Button m_Open{m_SettingsButton, "contactUs"};
    ui::TextField m_InputField{m_View, "contactMessage"};
    ui::Button m_Send{m_View, "sendMessage"};
};
