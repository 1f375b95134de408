#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/BackendFunctions.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"
#include "server/frame/Settings.h"

#include <fmt/format.h>
#include <fstream>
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

/// Whether a server on content with the currencies' file written so refuses to start, naming the file and field.
bool RefusesCurrencies(const std::string& written, const std::string& named) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(server::GetDefaultContentDirectory(), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "backend/currencies.json") << written;
    try {
        const ServerProcess server(folder.Path() / "content.sqlite", {"--content", content.string()});
    } catch (const std::runtime_error& refusal) {
        return std::string_view(refusal.what()).find(named) != std::string_view::npos;
    }
    return false;
}

Attempt StartOnBadContent() {
    const std::string field = "content/backend/currencies.json: SC.Initial";
    int refused = 0;
    for (const char* currencies : {R"({"SC": {"Initial": -500}})", R"({"SC": {"Initial": "lots"}})"})
        refused += RefusesCurrencies(currencies, field);
    refused +=
        RefusesCurrencies(R"({"SC": {"Initial": 0},})", "content/backend/currencies.json: [json.exception.parse");
    return {"a server started on content with negative gold, a text for a number and a syntax error",
            fmt::format("{} of 3 starts refused, naming the file and the field", refused), refused != 3};
}

} // namespace

std::vector<Attempt> AttackStartUp() {
    return {OutliveTheTicket(), StartOnBadContent()};
}
