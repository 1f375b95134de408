#include "session/startup/FinishSaving.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerDataSaver.h"

namespace {

constexpr double kLongestWait = 3;

} // namespace

Routine FinishSaving(SavingWait wait) {
    const auto gateway = Find<BackendAPI>();
    // The batched records go too: left in the queue, the player's last changes would be lost with the app.
    Find<PlayerDataSaver>()->SaveBackend();
    const bool isCapped = wait == SavingWait::AFewSecondsAtMost;
    // A capped wait goes without the pacing: at 1.6 s a call it would outlast the few seconds that a phone grants a
    // closing app, which would then be killed in the middle of it.
    if (isCapped)
        gateway->Hurry();
    const auto processing = Find<ProcessPanelUI>();
    if (processing && (!isCapped || gateway->GetDataRequests() > 0))
        processing->Show(Strings::ProgessSaving);
    const double deadline = Time::RealNow() + kLongestWait;
    // A refused session sends nothing more, so there is nothing to wait for: waiting on, the game could never be left.
    while (gateway && gateway->GetDataRequests() > 0 && gateway->HasSession() &&
           (!isCapped || Time::RealNow() < deadline))
        co_await NextFrame();
    if (processing)
        processing->Hide();
}
