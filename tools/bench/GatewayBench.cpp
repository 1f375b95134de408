#include "bench/Benchmark.h"
#include "drive/DrivenGame.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

namespace {

/// What the pacing of the gateway costs a screen: a veteran taps about the menus at random, and each call that a
/// screen waits on is timed from the call to its answer, with the saves of the same play queued ahead of it.
nlohmann::ordered_json RunGateway(const BenchOptions& options) {
    const Files::TemporaryFolder data;
    const LaunchOptions launch{.DataFolder = data.Path(),
                               .AccountFile = options.Text("account", "tests/accounts/veteran.json"),
                               .Seed = static_cast<uint64_t>(options.Int("seed", 1))};
    DrivenGame game(launch);
    LaunchGame(launch);
    Driver& driver = game.GetDriver();
    driver.Run("until scene MainMenu");

    const Tracked listener;
    std::vector<double> waits;
    int mostPending = 0;
    const auto gateway = Find<BackendAPI>();
    gateway->OnAnswerWaited.Subscribe(&listener, [&](double seconds) { waits.push_back(seconds); });
    Engine::Current().OnFrameBegin.Subscribe(
        &listener, [&] { mostPending = std::max(mostPending, gateway ? gateway->GetDataRequests() : 0); });
    driver.Run(fmt::format("monkey {}", options.Int("moves", 1500)));
    driver.Wait(30);

    return {{"answers", waits.size()},
            {"answer_wait_s_p50", Percentile(waits, 0.5)},
            {"answer_wait_s_p95", Percentile(waits, 0.95)},
            {"answer_wait_s_max", Percentile(waits, 1)},
            {"most_pending", mostPending}};
}

const Benchmark kGateway("gateway [--account FILE] [--moves N] [--seed N]", RunGateway);

} // namespace
