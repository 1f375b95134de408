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

/// Whether a server on content with one file's text replaced so refuses to start, naming the file and the field.
bool RefusesContent(const std::string& file, const std::string& text, const std::string& replacement,
                    const std::string& named) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path content = CopyContent(folder.Path(), file, text, replacement);
    try {
        const ServerProcess server(folder.Path() / "content.sqlite", {"--content", content.string()});
    } catch (const std::runtime_error& refusal) {
        return std::string_view(refusal.what()).find("content/" + file + ": " + named) != std::string_view::npos;
    }
    return false;
}

Attempt StartOnBadContent() {
    const std::string currencies = "backend/currencies.json", gold = R"("SC": {"Initial": 0})";
    const std::string chests = "rewards/obtainables/chests-and-eggs.json";
    const std::string guilds = "social/guilds.json", share = R"("ExperienceShare": 0.5)";
    const int refused =
        RefusesContent(currencies, gold, R"("SC": {"Initial": -500})", "SC.Initial") +
        RefusesContent(currencies, gold, R"("SC": {"Initial": "lots"})", "SC.Initial") +
        RefusesContent(currencies, gold + ",", gold, "[json.exception.parse") +
        RefusesContent(chests, R"("Chest": 1,)", R"("Chest": "one",)", "[0].Chest") +
        RefusesContent(chests, R"("Amount": 3)", R"("Amount": 0)", "[5].Amount") +
        RefusesContent(guilds, share, R"("ExperienceShare": "half")", "ExperienceShare") +
        RefusesContent(guilds, share, R"("ExperienceShare": -3)", "ExperienceShare") +
        RefusesContent("social/leaderboards.json", R"("Period": "Weekly")", R"("Period": "Hourly")", "[2].Period") +
        RefusesContent("liveops/lucky-spin.json", R"("Weight": 14},)", R"("Weight": -14},)", "Prizes[1].Weight") +
        RefusesContent("loot/challenge.json", R"("Chance": 0.4)", R"("Chance": -0.4)", "LootTables[0].Items[1].Chance");
    return {"a server started on content with negative gold, texts for numbers, a syntax error, no chests in a pack, a "
            "guild share of text or below 0, an unknown board period, and a negative spin weight or loot chance",
            fmt::format("{} of 10 starts refused, naming the file and the field", refused), refused != 10};
}

} // namespace

std::vector<Attempt> AttackStartUp() {
    return {OutliveTheTicket(), StartOnBadContent()};
}
