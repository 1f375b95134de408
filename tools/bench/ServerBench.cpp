#include "bench/BenchDatabase.h"
#include "bench/Benchmark.h"
#include "bench/Crowds.h"
#include "bench/FeedLoad.h"
#include "bench/GoldEarner.h"
#include "bench/ProcessCpu.h"
#include "bench/duels/RelayLoad.h"
#include "drive/ServerProcess.h"
#include "engine/text/Text.h"

#include <QtGlobal>
#include <atomic>
#include <barrier>
#include <fmt/format.h>
#include <list>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

/// The crowd is driven from as many threads as the bench's other crowds, so that the bench is not what limits it.
constexpr int kCrowdThreads = 8;
/// How often a crowd's thread looks at all of its players, and not only at those who were answered.
constexpr auto kLookInterval = std::chrono::milliseconds(100);

/// What the servers, their database and the bench take of the processor while calls are made, and the rest of the
/// machine beside them.
struct CpuFigures {
    double ServerSeconds = 0;
    double DatabaseSeconds = 0;
    double BenchSeconds = 0;
    double MachineSeconds = 0;
};

/// Counts processor time from Start to Stop. The database's processes are those that run at either end: one that
/// starts between them counts from its start, one that ends between them is not counted.
class CpuWatch {
public:
    CpuWatch(const std::deque<ServerProcess>& servers, const BenchDatabase& database)
        : m_Servers(servers), m_Database(database) {}

    void Start() { m_Started = Read(); }
    void Stop() {
        const Reading stopped = Read();
        m_Figures = {stopped.Servers - m_Started.Servers, 0, stopped.Bench - m_Started.Bench,
                     stopped.Machine - m_Started.Machine};
        for (const auto& [process, seconds] : stopped.Database) {
            const auto started = m_Started.Database.find(process);
            m_Figures.DatabaseSeconds += seconds - (started == m_Started.Database.end() ? 0 : started->second);
        }
    }
    const CpuFigures& Figures() const { return m_Figures; }

private:
    struct Reading {
        double Servers = 0;
        std::map<long, double> Database;
        double Bench = 0;
        double Machine = 0;
    };

    Reading Read() const {
        Reading reading{0, {}, OwnCpuSeconds(), MachineBusySeconds()};
        for (const ServerProcess& server : m_Servers)
            reading.Servers += ProcessCpuSeconds(server.ProcessId());
        for (const long process : m_Database.Processes())
            reading.Database[process] = ProcessCpuSeconds(process);
        return reading;
    }

    const std::deque<ServerProcess>& m_Servers;
    const BenchDatabase& m_Database;
    Reading m_Started;
    CpuFigures m_Figures;
};

struct CallFigures {
    long Calls = 0;
    long CallsPerSecond = 0;
    double P50 = 0;
    double P99 = 0;
    int Resent = 0;
    int WrongBalances = 0;
};

/// Players who each earn one gold a call, spread over the servers and over the bench's threads, for a while; then each
/// balance is checked.
/// The watch, if any, counts from the first call until the last has been acknowledged.
CallFigures MeasureCalls(const std::deque<ServerProcess>& servers, int playerCount, int threadCount, int seconds,
                         CpuWatch* watch = nullptr) {
    std::mutex mutex;
    std::vector<double> milliseconds;
    CallFigures figures;
    std::barrier ready(threadCount);
    const auto stopWatch = [watch]() noexcept {
        if (watch)
            watch->Stop();
    };
    std::barrier finished(threadCount, stopWatch);
    Clock::time_point start;
    std::atomic<Clock::rep> longest = 0;
    RunOnThreads(threadCount, [&](int index) {
        std::vector<GoldEarner*> answered;
        std::list<GoldEarner> players;
        for (int i = index; i < playerCount; i += threadCount) {
            GoldEarner& player = players.emplace_back(servers[static_cast<size_t>(i) % servers.size()].Url());
            player.TellOnArrival([&answered, &player] { answered.push_back(&player); });
        }
        ready.arrive_and_wait();
        if (index == 0) {
            if (watch)
                watch->Start();
            start = Clock::now();
        }
        ready.arrive_and_wait();
        // Those who were answered go on at once; everyone is looked at now and then, as for a call that timed out.
        Clock::time_point nextLook;
        for (Clock::time_point now = start; now - start < std::chrono::seconds(seconds); now = Clock::now()) {
            if (now >= nextLook) {
                nextLook = now + kLookInterval;
                answered.clear();
                for (GoldEarner& player : players)
                    player.Update();
            } else {
                for (GoldEarner* player : std::exchange(answered, {}))
                    player->Update();
            }
            players.front().WaitForTraffic();
        }
        for (GoldEarner& player : players)
            player.Finish();
        const Clock::rep took = (Clock::now() - start).count();
        for (Clock::rep seen = longest; seen < took;)
            longest.compare_exchange_weak(seen, took);
        finished.arrive_and_wait();

        const std::scoped_lock lock(mutex);
        for (GoldEarner& player : players) {
            milliseconds.insert(milliseconds.end(), player.Milliseconds().begin(), player.Milliseconds().end());
            figures.Resent += player.Failures();
            figures.WrongBalances += player.FetchEarned() != player.Acknowledged();
        }
    });
    const double elapsed = std::chrono::duration<double>(Clock::duration(longest.load())).count();
    figures.Calls = static_cast<long>(milliseconds.size());
    figures.CallsPerSecond = std::lround(static_cast<double>(milliseconds.size()) / elapsed);
    figures.P50 = Percentile(milliseconds, 0.5);
    figures.P99 = Percentile(milliseconds, 0.99);
    return figures;
}

void AddFigures(nlohmann::ordered_json& figures, const std::string& prefix, const std::string& suffix,
                const CallFigures& calls) {
    figures[prefix + "calls_per_s" + suffix] = calls.CallsPerSecond;
    figures[prefix + "call_ms_p50" + suffix] = calls.P50;
    figures[prefix + "call_ms_p99" + suffix] = calls.P99;
    figures[prefix + "resent" + suffix] = calls.Resent;
}

/// Per call, in microseconds, and the cores that the rest of the machine kept busy meanwhile.
void AddCpuFigures(nlohmann::ordered_json& figures, const std::string& suffix, const CallFigures& calls,
                   const CpuFigures& cpu) {
    const auto perCall = [&](double seconds) { return std::round(seconds * 1e6 / std::max(1L, calls.Calls)); };
    figures["crowd_server_cpu_us" + suffix] = perCall(cpu.ServerSeconds);
    figures["crowd_postgres_cpu_us" + suffix] = perCall(cpu.DatabaseSeconds);
    figures["crowd_bench_cpu_us" + suffix] = perCall(cpu.BenchSeconds);
    const double elapsed = static_cast<double>(calls.Calls) / std::max(1L, calls.CallsPerSecond);
    const double others = cpu.MachineSeconds - cpu.ServerSeconds - cpu.DatabaseSeconds - cpu.BenchSeconds;
    figures["crowd_other_cores" + suffix] = std::round(10 * others / std::max(elapsed, 1e-3)) / 10;
}

std::vector<int> ReadServerCounts(const std::string& list) {
    std::vector<int> counts;
    for (const std::string& item : ::Text::Split(list, ',')) {
        const auto count = ::Text::ParseInt(item);
        if (!count || *count < 1)
            throw std::invalid_argument("--servers takes counts like 1,2");
        counts.push_back(*count);
    }
    return counts;
}

std::string ConnectKey(int count) {
    return count % 1000 == 0 ? fmt::format("connect_{}k_s", count / 1000) : fmt::format("connect_{}_s", count);
}

nlohmann::ordered_json MeasureServer(const BenchOptions& options) {
    // As in the server: with thousands of sockets, Qt's other event loop would be most of what is measured.
    qputenv("QT_NO_GLIB", "1");
    const BenchDatabase database(options.Has("postgres") ? "postgres" : options.Text("database"));
    const std::vector<int> serverCounts = ReadServerCounts(options.Text("servers", "1"));
    if (!database.IsPostgres() && std::ranges::any_of(serverCounts, [](int count) { return count > 1; }))
        throw std::invalid_argument("only PostgreSQL is shared by several servers: add --postgres");
    const int seconds = options.Int("seconds", 5);

    nlohmann::ordered_json figures = {{"database", database.IsPostgres() ? "postgres" : "sqlite"},
                                      {"players", options.Int("players", 48)}};
    const int crowdPlayers = options.Int("crowd", 384);
    figures["crowd"] = crowdPlayers;
    int wrongBalances = 0;
    std::optional<long> firstRate;
    for (size_t run = 0; run <= serverCounts.size(); ++run) {
        // The first run only warms the database up, so that the first count measured is not the one that pays for it.
        const bool isWarmUp = run == 0;
        const int count = serverCounts[isWarmUp ? 0 : run - 1];
        std::deque<ServerProcess> servers;
        for (int i = 0; i < count; ++i)
            servers.emplace_back(database.Address());
        const CallFigures calls = MeasureCalls(servers, options.Int("players", 48), 1, isWarmUp ? 1 : seconds);
        wrongBalances += calls.WrongBalances;
        if (isWarmUp)
            continue;
        const std::string suffix = firstRate ? fmt::format("_{}", count) : "";
        AddFigures(figures, "", suffix, calls);
        // A crowd that keeps more calls in flight than one server answers at once: what a second server adds.
        CpuWatch watch(servers, database);
        const CallFigures crowd = MeasureCalls(servers, crowdPlayers, kCrowdThreads, seconds, &watch);
        wrongBalances += crowd.WrongBalances;
        AddFigures(figures, "crowd_", suffix, crowd);
        AddCpuFigures(figures, suffix, crowd, watch.Figures());
        if (firstRate)
            figures[fmt::format("scale_{}", count)] =
                static_cast<double>(crowd.CallsPerSecond) / static_cast<double>(*firstRate);
        firstRate = firstRate.value_or(crowd.CallsPerSecond);
    }
    figures["wrong_balances"] = wrongBalances;

    // Lines published at one server, heard at another where there are two.
    {
        std::deque<ServerProcess> feedServers;
        for (int i = 0; i < std::min(2, std::ranges::max(serverCounts)); ++i)
            feedServers.emplace_back(database.Address());
        const FeedFigures feed =
            MeasureFeed(feedServers.front().Url(), feedServers.back().Url(), options.Int("lines", 200));
        figures["feed_servers"] = feedServers.size();
        figures["feed_ms_p50"] = Percentile(feed.Milliseconds, 0.5);
        figures["feed_ms_p99"] = Percentile(feed.Milliseconds, 0.99);
        figures["feed_lost"] = feed.Lost;
    }

    const ServerProcess server(database.Address());
    const int duels = options.Int("duels", 1000);
    const std::vector<double> relay = MeasureRelay(server.Url(), server.Url(), duels, seconds);
    figures["duels"] = duels;
    figures["relay_ms_p50"] = Percentile(relay, 0.5);
    figures["relay_ms_p99"] = Percentile(relay, 0.99);

    const int readers = options.Int("readers", 150);
    const BesideReaders beside = MeasureBesideReaders(server.Url(), readers, seconds);
    figures["readers"] = readers;
    figures["reads_per_s"] = std::lround(beside.ReadsPerSecond);
    figures["heavy_ms_p50"] = Percentile(beside.Milliseconds, 0.5);
    figures["heavy_ms_p99"] = Percentile(beside.Milliseconds, 0.99);

    const int connections = options.Int("connections", 10000);
    const ConnectFigures connected = ConnectMany(server.Url(), connections);
    figures[ConnectKey(connections)] = connected.Seconds;
    figures["connect_answered"] = connected.Answered;
    return figures;
}

const Benchmark kServer("server [--players N] [--crowd N] [--duels N] [--readers N] [--connections N] [--seconds N] "
                        "[--lines N] [--database FILE|postgres://...] [--postgres] [--servers 1,2]",
                        MeasureServer);

} // namespace
