/*
 * Kills the game and the server at random moments and counts the gold that was lost or granted
 * twice, and the starts that failed. The program plays both sides: with --victim or --opener it is
 * the process to be killed, otherwise it does the killing. KillGames judges each start by the
 * marks that the killed game printed, KillServers by what its players had acknowledged. Both add
 * to one Tally, and the figures of KillOpeners are added at the end.
 */
#include "app/BackendSetup.h"
#include "app/LaunchOptions.h"
#include "bench/BenchDatabase.h"
#include "bench/Benchmark.h"
#include "bench/GoldEarner.h"
#include "bench/OpeningKills.h"
#include "contract/GameStatics.h"
#include "drive/DrivenGame.h"
#include "drive/ServerProcess.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "session/SessionSetup.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <QProcess>
#include <thread>

namespace {

constexpr int kLongestLifeMs = 60;

struct Tally {
    int Kills = 0;
    int Changes = 0;
    int Lost = 0;
    int Doubled = 0;
    int Corrupt = 0;

    // Anything from least to most is right. With 9 and 10 as bounds, 7 adds two to Lost and 12
    // adds two to Doubled.
    void Compare(int found, int least, int most) {
        Lost += std::max(0, least - found);
        Doubled += std::max(0, found - most);
    }
};

/// The game that gets killed. It prints its gold at login, then '+' before each grant and '.' once it could be shown.
[[noreturn]] void EarnUntilKilled(const std::filesystem::path& dataFolder) {
    EnsureApplication();
    Engine engine({.DataFolder = dataFolder, .IsStepped = true});
    ConnectBackend({});
    Scenes::Load("Crashes", [](SceneBuilder& scene) { AddSessionManagers(scene.AddObject("Managers")); });
    engine.Step();
    for (const auto login = Find<BackendAuthentication>(); !login->IsOK(); engine.Step()) {
        if (login->GetFailure().Error != BackendErrorCode::None)
            throw std::runtime_error(login->GetFailure().GenerateErrorReport());
    }
    // Unbuffered, because a killed process does not flush: marks left in a buffer would be missing
    // from the count.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    fmt::print("{}\n", Find<BackendAuthentication>()->Info().GetBalance(GameStatics::KEY_SOFT_CURRENCY));
    for (const auto gateway = Find<BackendAPI>();; engine.Step()) {
        if (gateway->GetDataRequests() < 4) {
            // A kill between the two marks leaves one '+' more than '.', and that grant may or may
            // not have been kept.
            std::putchar('+');
            gateway->CloudAddCurrency(GameStatics::KEY_SOFT_CURRENCY, 1);
            std::putchar('.');
            gateway->Hurry();
        }
    }
}

void KillGames(int count, RandomStream& random, Tally& tally) {
    const Files::TemporaryFolder folder;
    // Empty for the first start, which has no earlier kill to be judged by.
    std::optional<std::pair<int, int>> expected;
    // One more start than kills, to see what the last kill left.
    for (int started = 0; started <= count; ++started) {
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(QString::fromStdString(ProgramPath("hexbound-bench")),
                   {"crashes", "--victim", folder.Path().c_str()});
        while (!game.canReadLine()) {
            // A game that ends or stays silent without printing its gold counts as corrupt and
            // ends this part, as there is no balance to go on from.
            if (!game.waitForReadyRead()) {
                ++tally.Corrupt;
                return;
            }
        }
        const int gold = game.readLine().toInt();
        if (expected) {
            // A kill is counted at the next start, when its effect can be read.
            ++tally.Kills;
            tally.Compare(gold, expected->first, expected->second);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kLongestLifeMs * 1000)));
        game.kill();
        // The game must be gone before its marks are read, so that none are still to come.
        game.waitForFinished();
        const QByteArray marks = game.readAll();
        tally.Changes += static_cast<int>(marks.count('.'));
        // With 40 gold at login, three '+' and two '.', the next start must find 42 or 43.
        expected.emplace(gold + marks.count('.'), gold + marks.count('+'));
    }
}

void KillServers(int count, const std::string& database, RandomStream& random, Tally& tally) {
    ServerProcess server(database);
    std::deque<GoldEarner> players;
    for (int i = 0; i < 8; ++i)
        players.emplace_back(server.Url());

    // The kill is counted after the restart, so one that the server does not come back from shows
    // only as corrupt.
    for (int killed = 0; killed < count; ++killed, ++tally.Kills) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(random.Range(1, kLongestLifeMs));
        while (std::chrono::steady_clock::now() < end) {
            players.front().WaitForTraffic();
            std::ranges::for_each(players, &GoldEarner::Update);
        }
        server.Kill();
        try {
            server.Start();
        } catch (const std::runtime_error&) {
            ++tally.Corrupt;
            return;
        }
    }
    for (GoldEarner& player : players) {
        player.Update();
        player.Finish();
        tally.Changes += player.Acknowledged();
        // Both bounds are the same number, so each coin of difference counts as lost or doubled.
        tally.Compare(player.FetchEarned(), player.Acknowledged(), player.Acknowledged());
    }
}

nlohmann::ordered_json CountCrashDamage(const BenchOptions& options) {
    // The victim's part never returns, so nothing below runs in the process that is to be killed.
    if (const std::string dataFolder = options.Text("victim"); !dataFolder.empty())
        EarnUntilKilled(dataFolder);
    if (const std::string dataFolder = options.Text("opener"); !dataFolder.empty())
        OpenUntilKilled(dataFolder, options.Text("account"));

    EnsureApplication();
    const int count = options.Int("count", 20);
    RandomStream random(options.Int("seed", 1));
    Tally tally;
    KillGames(count / 4, random, tally);
    const OpeningTally openings = KillOpeners(count / 4, random);
    const BenchDatabase database(options.Text("database"));
    // The servers get what the two quarters leave: a count of 20 makes 5, 5 and 10, and a count of
    // 7 makes 1, 1 and 5.
    KillServers(count - count / 4 * 2, database.Address(), random, tally);
    return {{"kills", tally.Kills + openings.Kills},       {"changes", tally.Changes + openings.Openings},
            {"openings_killed", openings.DuringOpenings},  {"lost", tally.Lost + openings.Lost},
            {"doubled", tally.Doubled + openings.Doubled}, {"corrupt", tally.Corrupt + openings.Corrupt}};
}

const Benchmark kCrashes("crashes [--count N] [--seed N] [--database FILE|postgres|postgres://...]", CountCrashDamage);

} // namespace
