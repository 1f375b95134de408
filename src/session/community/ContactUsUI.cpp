#include "session/community/ContactUsUI.h"

#include "contract/TextParsing.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/SettingsUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"

void ContactUsUI::OnCreate() {
    Find<SettingsUI>()->OnSettingsOpened.Subscribe(this, [this] { Hide(); });
    m_Open.OnClicked.Subscribe(this, &ContactUsUI::OpenClick);
    m_Send.OnClicked.Subscribe(this, &ContactUsUI::SendClick);
    m_View.Set("local", BackendLink::Current().IsEmbedded());
    m_SettingsButton.Show();
}

void ContactUsUI::OpenClick() {
    m_InputField.SetText({});
    ShowDialog();
}

void ContactUsUI::SendClick() {
    if (TextParsing::CountCharacters(m_InputField.Text()) < MinLength) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertMessageTooShort);
        return;
    }
    // Confirmed once it is written rather than at once: a message that never left would be reported as sent, and the
    // player's text would be gone with the form.
    m_Send.SetInteractable(false);
    BackendAPI::SendEvent("player_message", m_InputField.Text(), {this, &ContactUsUI::OnSent});
}

void ContactUsUI::OnSent(bool isWritten) {
    m_Send.SetInteractable(true);
    if (isWritten) {
        Hide();
        Find<TimedPopupUI>()->LaunchInfo("Message Sent!", "confirm");
    } else {
        Find<TimedPopupUI>()->LaunchError("The message could not be sent");
    }
}
