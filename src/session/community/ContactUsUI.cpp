#include "session/community/ContactUsUI.h"

#include "contract/TextParsing.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/SettingsUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"

void ContactUsUI::OnCreate() {
    Find<SettingsUI>()->OnSettingsOpened.Subscribe(this, [this] { OpenClick(false); });
    m_Open.OnClicked.Subscribe(this, [this] { OpenClick(true); });
    m_Close.OnClicked.Subscribe(this, [this] { OpenClick(false); });
    m_Send.OnClicked.Subscribe(this, &ContactUsUI::SendClick);
    m_ContactPanel.Set("local", BackendLink::Current().IsEmbedded());
    m_SettingsButton.Show();
}

void ContactUsUI::OpenClick(bool open) {
    m_InputField.SetText({});
    m_ContactPanel.SetVisible(open);
}

void ContactUsUI::SendClick() {
    if (TextParsing::CountCharacters(m_InputField.Text()) < MinLength) {
        Find<TimedPopupUI>()->LaunchError("Message is too short");
        return;
    }
    m_Send.SetInteractable(false);
    BackendAPI::SendEvent("player_message", m_InputField.Text(), {this, &ContactUsUI::OnSent});
}

void ContactUsUI::OnSent(bool isWritten) {
    m_Send.SetInteractable(true);
    if (isWritten) {
        OpenClick(false);
        Find<TimedPopupUI>()->LaunchInfo("Message Sent!", "confirm");
    } else {
        Find<TimedPopupUI>()->LaunchError("The message could not be sent");
    }
}
