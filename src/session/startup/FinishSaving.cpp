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

Routine FinishSaving() {
    const auto gateway = Find<BackendAPI>();
    Find<PlayerDataSaver>()->SaveBackend();
    // Without the pacing: at 1.6 s a call the wait would outlast the few seconds that a phone grants a closing app,
    // which would then be killed in the middle of it. What still waits at the deadline is sent by the next run.
    gateway->Hurry();
    const auto processing = Find<ProcessPanelUI>();
    if (processing && gateway->GetDataRequests() > 0)
        processing->Show(Strings::ProgessSaving);
    const double deadline = Time::RealNow() + kLongestWait;
    // A refused session sends nothing more, so there is nothing to wait for.
    while (gateway && gateway->GetDataRequests() > 0 && gateway->HasSession() && Time::RealNow() < deadline)
        co_await NextFrame();
    if (processing)
        processing->Hide();
}
