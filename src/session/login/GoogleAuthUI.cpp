/*
 * Runs two paths from the settings buttons. Linking checks availability, locks its button and asks
 * the login component to link; either outcome hides the progress panel and redraws both buttons
 * from the current link state. Logging in asks for confirmation first, then marks the next login
 * as a Google one and restarts the session. Both paths, and the link guide, share one question
 * dialog, so a flag records whether it holds the already-claimed message.
 */
#include "session/login/GoogleAuthUI.h"

#include "engine/platform/Prefs.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "session/services/ServiceSettings.h"
#include "session/startup/PersistentHolder.h"

namespace {

// Only the presence of this key is tested, so the number stored under it carries no meaning.
constexpr const char* LinkGuideSaveKey = "link_google_tip";
constexpr const char* LinkingText = "LINKING...";
constexpr const char* LinkedText = "LINKED";
constexpr const char* LinkText = "Link Account";

bool CheckIsAvailable() {
    if (!ServiceSettings::Get().EnableGoogleAuth)
        Find<TimedPopupUI>()->LaunchError(Strings::AlertNotAvailable);
    return ServiceSettings::Get().EnableGoogleAuth;
}

void HideProcessing() {
    Find<ProcessPanelUI>()->Hide();
}

void LoginGoogleClick() {
    Find<ProcessPanelUI>()->Show();
    // Must come before the restart, because it is the next login that uses the Google choice.
    BackendAuthentication::TriggerGoogleAuth();
    PersistentHolder::RestartSession();
}

} // namespace

void GoogleAuthUI::OnCreate() {
    m_Authentication = Find<BackendAuthentication>();
    m_Authentication->OnAuthenticated.Subscribe(this, [this] {
        HideProcessing();
        RefreshButtons();
    });
    // A failed login never reaches the handler above, so the progress panel has to be taken down
    // here too.
    m_Authentication->OnAuthStateChanged.Subscribe(this, [](ConnectingPhase phase) {
        if (phase == ConnectingPhase::Failed)
            HideProcessing();
    });
    m_LinkButton.OnClicked.Subscribe(this, &GoogleAuthUI::LinkGoogleAccountClick);
    m_LoginButton.OnClicked.Subscribe(this, &GoogleAuthUI::OpenConfirmLoginClick);
    RefreshButtons();
    m_View.Show();
}

void GoogleAuthUI::RefreshButtons() {
    const bool isLinked = m_Authentication->HasGoogleLink();
    m_LoginButton.SetVisible(!isLinked);
    m_LinkButton.SetInteractable(!isLinked);
    m_LinkButton.SetText(isLinked ? LinkedText : LinkText);
}

bool GoogleAuthUI::HasSuggestedLink() {
    return Prefs::Has(LinkGuideSaveKey);
}

bool GoogleAuthUI::IsLoginInfoShown() const {
    // Closing the dialog does not clear the flag, so both conditions are needed.
    return m_HoldsLoginInfo && Find<ModularPopupUI>()->IsShown();
}

void GoogleAuthUI::OpenLinkGuideClick() {
    if (m_Authentication->HasGoogleLink())
        return;
    // The dialog is about to hold a different question, which must not count as the
    // claimed-account message.
    m_HoldsLoginInfo = false;
    // Recorded on showing, so choosing "Later" also counts as having been suggested. A linked
    // player returns earlier and leaves no record.
    Prefs::SetInt(LinkGuideSaveKey, 1);
    Find<ModularPopupUI>()->Show(
        "Keep your hero safe",
        "Link your account, and you can get your hero back with it. You can also do this later, in the settings.",
        LinkText, "Later", {this, &GoogleAuthUI::LinkGoogleAccountClick});
}

void GoogleAuthUI::OpenConfirmLoginClick() {
    if (CheckIsAvailable()) {
        m_HoldsLoginInfo = false;
        Find<ModularPopupUI>()->Show("Log in with Google?",
                                     "You will play the hero of that Google account from now on. This hero is not "
                                     "linked, and you will not be able to return to it.",
                                     "Log in", "Cancel", {this, LoginGoogleClick});
    }
}

void GoogleAuthUI::LinkGoogleAccountClick() {
    if (!CheckIsAvailable())
        return;
    // This text and the lock last until OnLinked or OnLinkFailed calls RefreshButtons.
    m_LinkButton.SetText(LinkingText);
    // A second tap would start a second sign-in over the first.
    m_LinkButton.SetInteractable(false);
    m_Authentication->TryGoogleLink({this, &GoogleAuthUI::OnLinked}, {this, &GoogleAuthUI::OnLinkFailed});
}

void GoogleAuthUI::OnLinked() {
    HideProcessing();
    RefreshButtons();
}

void GoogleAuthUI::OnLinkFailed(const BackendError& error) {
    HideProcessing();
    RefreshButtons();
    // Reassigned on every failure: a claimed account sets it, while any other error clears it and
    // shows only the timed popup.
    m_HoldsLoginInfo = error.Error == BackendErrorCode::LinkedAccountAlreadyClaimed;
    if (m_HoldsLoginInfo)
        Find<ModularPopupUI>()->Show(Strings::AlertLinkingFailed,
                                     "The email address is already linked to another account!", "OK", "OK");
    else
        Find<TimedPopupUI>()->LaunchError(Strings::AlertLinkingFailed);
}
