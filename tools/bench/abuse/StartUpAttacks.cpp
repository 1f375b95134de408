#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/BackendFunctions.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <thread>

namespace {

Attempt OutliveTheTicket() {
    const Files::TemporaryFolder folder;
    const ServerProcess server(folder.Path() / "tickets.sqlite", {"--ticket-hours", "0.0005"});
    HostileClient player(server.Url());
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const BackendErrorCode late = ErrorOf(player.Ask(BackendOperations::GetUserInventory));
    return {"a ticket used after it has run out (on a server whose tickets last 1.8 s)",
            late == BackendErrorCode::NotAuthenticated ? "refused" : "answered",
            late != BackendErrorCode::NotAuthenticated};
}

} // namespace

std::vector<Attempt> AttackStartUp() {
    return {OutliveTheTicket()};
}
