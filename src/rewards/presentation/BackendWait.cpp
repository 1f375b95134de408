/*
 * Holds the calling routine until the backend's outstanding data requests are finished, and
 * returns at once if there are none.
 */
#include "rewards/presentation/BackendWait.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "session/gateway/BackendAPI.h"

Routine AwaitPendingRequests() {
    const Ref<BackendAPI> backend = Find<BackendAPI>();
    if (backend->GetDataRequests() == 0)
        co_return;
    Find<ProcessPanelUI>()->Show();
    co_await backend->RequestsFinished();
    Find<ProcessPanelUI>()->Hide();
}
