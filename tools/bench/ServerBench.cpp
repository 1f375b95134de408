#include "bench/Benchmark.h"
#include "bench/GoldEarner.h"
#include "bench/duels/RelayLoad.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"

#include <QByteArray>
#include <QtGlobal>
#include <list>

namespace {

using Clock = std::chrono::steady_clock;

nlohmann::ordered_json MeasureCalls(const BenchOptions& options) {
    // As in the server: with thousands of sockets, Qt's other event loop would be most of what is measured.
    qputenv("QT_NO_GLIB", "1");
    const Files::TemporaryFolder folder;
    std::deque<ServerProcess> servers;
    for (int i = 0; i < std::max(1, options.Int("servers", 1)); ++i)
        servers.emplace_back(options.Text("database", folder.Path() / "bench.sqlite"));
    std::list<GoldEarner> players;
    for (int i = 0; i < std::max(1, options.Int("players", 48)); ++i)
        players.emplace_back(servers[i % servers.size()].Url());

    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(options.Int("seconds", 5))) {
        for (GoldEarner& player : players)
            player.Update();
        players.front().WaitForTraffic();
    }
    for (GoldEarner& player : players)
        player.Finish();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> milliseconds;
    int failures = 0;
    int wrongBalances = 0;
    for (GoldEarner& player : players) {
        milliseconds.insert(milliseconds.end(), player.Milliseconds().begin(), player.Milliseconds().end());
        failures += player.Failures();
        wrongBalances += player.FetchEarned() != player.Acknowledged();
    }
    const int duels = options.Int("duels", 1000);
    const std::vector<double> relay = MeasureRelay(servers.front().Url(), duels, options.Int("seconds", 5));
    return {{"players", players.size()},
            {"calls_per_s", std::lround(static_cast<double>(milliseconds.size()) / seconds)},
            {"call_ms_p50", Percentile(milliseconds, 0.5)},
            {"call_ms_p99", Percentile(milliseconds, 0.99)},
            {"resent", failures},
            {"wrong_balances", wrongBalances},
            {"duels", duels},
            {"relay_ms_p50", Percentile(relay, 0.5)},
            {"relay_ms_p99", Percentile(relay, 0.99)}};
}

const Benchmark kServer("server [--players N] [--duels N] [--seconds N] [--database FILE|postgres://...] [--servers N]",
                        MeasureCalls);

} // namespace
