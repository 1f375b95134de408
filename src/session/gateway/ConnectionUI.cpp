#include "session/gateway/ConnectionUI.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/startup/PersistentHolder.h"

namespace {

constexpr float kFailureSeconds = 3;
constexpr float kBacklogSeconds = 5;

} // namespace

void ConnectionUI::OnCreate() {
    const auto gateway = Find<BackendAPI>();
    gateway->OnRequestFailed.Subscribe(this, [this] {
        if (BackendLink::Current().IsLoggedIn())
            Show(kFailureSeconds, true);
    });
    gateway->OnTooManyRequests.Subscribe(this, [this] { ShowBadConnectionPanel(kBacklogSeconds); });
    // A refused session gets its own notice rather than the bad-connection panel for a thousand seconds: a panel that
    // passed would leave the player playing on with nothing saved, so the notice stays until they log in again.
    gateway->OnSessionRefused.Subscribe(this, [this] {
        // The answer that it waits for will never come.
        if (const Ref<ProcessPanelUI> processing = Find<ProcessPanelUI>())
            processing->Hide();
        m_SessionNotice.Show();
    });
    m_LogInAgain.OnClicked.Subscribe(this, [] { PersistentHolder::RestartSession(); });
}

void ConnectionUI::Show(float seconds, bool isFailure) {
    StopAllRoutines();
    m_Panel.Set({{"failed", isFailure}, {"local", BackendLink::Current().IsEmbedded()}});
    m_Panel.Show();
    Start(HideAfter(seconds));
}

Routine ConnectionUI::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    m_Panel.Hide();
}
