#include "bench/Benchmark.h"
#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "drive/DrivenGame.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// Tries what a cheat's client could do to other players and to the host, against a real server, and counts what got
/// through. Each attempt's outcome goes to the error stream as it is known.
nlohmann::ordered_json TryAttacks(const BenchOptions& options) {
    EnsureApplication();
    const Files::TemporaryFolder folder;
    const ServerProcess server(options.Text("database", folder.Path() / "abuse.sqlite"));
    const Target target{server.Url()};

    std::vector<Attempt> attempts;
    // A group that cannot be carried out to its end counts as a breach, since nothing shows that it held.
    const std::string only = options.Text("only", "");
    const auto run = [&](const char* group, const std::function<std::vector<Attempt>()>& attack) {
        if (!only.empty() && only != group)
            return;
        std::vector<Attempt> tried;
        try {
            tried = attack();
        } catch (const std::exception& error) {
            tried = {{group, fmt::format("could not be carried out: {}", error.what()), true}};
        }
        for (const Attempt& attempt : tried) {
            fmt::print(stderr, "{} {}: {}\n", attempt.IsBreach ? "BREACH" : "held  ", attempt.Attack, attempt.Outcome);
            attempts.push_back(attempt);
        }
    };
    run("storage", [&] { return AttackStorage(); });
    run("shared boards", [&] { return AttackSharedBoards(target); });
    run("paid goods", [&] { return AttackPaidGoods(target); });
    run("paced play", [&] { return AttackPacedPlay(target); });
    run("the feed and names", [&] { return AttackFeedAndNames(target); });
    run("the wire", [&] { return AttackTheWire(target); });
    run("the start", [&] { return AttackStartUp(); });
    run("a lost account", [&] { return AttackLostAccount(target); });
    run("all of the above", [&] {
        const bool isUp = ErrorOf(HostileClient(server.Url()).Ask("getUserInventory")) == BackendErrorCode::None;
        return std::vector<Attempt>{
            {"all of the above", isUp ? "the server is still up" : "the server is down", !isUp}};
    });

    nlohmann::ordered_json report = nlohmann::ordered_json::array();
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    for (const Attempt& attempt : attempts) {
        report.push_back({{"attack", attempt.Attack}, {"outcome", attempt.Outcome}, {"breach", attempt.IsBreach}});
        for (const auto& [name, value] : attempt.Figures)
            figures[name] = value;
    }
    nlohmann::ordered_json result{{"attempts", report}};
    result.update(figures);
    result["breaches"] = std::ranges::count_if(attempts, &Attempt::IsBreach);
    return result;
}

const Benchmark kAbuse("abuse [--database FILE|postgres://...] [--only GROUP]", TryAttacks);

} // namespace
