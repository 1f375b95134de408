/*
 * Tests whether killing a game in the middle of an opening harms the player's holdings.
 * KillOpeners starts one process after another on the same account, and each runs OpenUntilKilled,
 * which tells its story on standard output: a JSON line for a state, an "o" line when an opening
 * begins and a "d" line when it is done. VictimLog reads that story back. Judge then compares the
 * end of one victim's story with the first state that the next one shows.
 */
#include "bench/OpeningKills.h"

#include "app/LaunchOptions.h"
#include "drive/DrivenGame.h"
#include "drive/Holdings.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"
#include "engine/text/Text.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "session/gateway/BackendAPI.h"

#include <QProcess>
#include <fmt/format.h>
#include <fstream>
#include <thread>

namespace {

using Json = nlohmann::json;

constexpr int kLongestLifeMs = 400;
constexpr int kOwned = 2000;

/// What an opening can change. Quests and the like are saved by calls of their own, which an outbox may still hold.
constexpr const char* kRewardHoldings[] = {
    "chests", "eggs",           "gold",        "gems", "tickets", "skillShards", "skills",     "items",
    "orbs",   "inventorySlots", "upgradeKits", "ores", "pets",    "petShards",   "companions", "avatars"};

// A holding that is absent becomes null, so every state has the same keys and two of them can be
// compared as a whole.
Json ReadRewardHoldings(Driver& driver) {
    const Json all = DriveHolding::ReadLasting(driver);
    Json rewards = Json::object();
    for (const char* name : kRewardHoldings)
        rewards[name] = all.value(name, Json());
    return rewards;
}

/// "o chests 3 2" is two chests of kind 3.
void BeginOpening(int turn, bool& isOver) {
    const Ref<Chests> chests = Find<Chests>();
    const Ref<Eggs> eggs = Find<Eggs>();
    const std::vector<const Chest*> chestKinds = chests->GetOwnedKinds();
    const std::vector<const Egg*> eggKinds = eggs->GetOwnedKinds();
    // Even turns open chests and odd turns hatch eggs, until one sort runs out and the other takes
    // every turn. Turn 5 with four kinds of egg hatches kind 5 / 2 % 4 = 2, and 1 + 5 % 3 = 3 of
    // them.
    const bool isChest = !chestKinds.empty() && (turn % 2 == 0 || eggKinds.empty());
    if (isChest) {
        const Chest& chest = *chestKinds[turn / 2 % chestKinds.size()];
        const int amount = 1 + turn % 2;
        // Told before the request is made, so that a kill at any later moment finds the opening in
        // the log.
        fmt::print("o chests {} {}\n", chest.ID, amount);
        chests->OpenChests(chest, amount, {chests.Get(), [&isOver](const Obtainables&) { isOver = true; }});
    } else if (!eggKinds.empty()) {
        const Egg& egg = *eggKinds[turn / 2 % eggKinds.size()];
        const int amount = 1 + turn % 3;
        fmt::print("o eggs {} {}\n", egg.ID, amount);
        eggs->HatchEggs(egg, amount, {eggs.Get(), [&isOver](const HatchResult&) { isOver = true; }});
    } else {
        throw std::runtime_error("the account has nothing left to open");
    }
}

// Gives the account 2000 of every chest and egg in the content files, so that many victims in a
// row can find something to open.
void PrepareAccount(const std::filesystem::path& folder) {
    Json account = {{"DisplayName", "Opener"}, {"UserData", {{"terms_accepted", "True"}}}};
    const std::filesystem::path rewards = Files::AssetRoot() / "content/rewards";
    for (const Json& chest : Json::parse(std::ifstream(rewards / "chests.json")))
        account["ReadOnlyData"]["chest_" + std::to_string(chest.at("Id").get<int>())] = kOwned;
    for (const Json& egg : Json::parse(std::ifstream(rewards / "eggs.json")))
        account["ReadOnlyData"]["egg_" + egg.at("Id").get<std::string>()] = kOwned;
    Files::WriteAtomically(folder / "account.json", account.dump());
}

/// The victim's story since its login: every state it showed, and the opening under way when it died.
struct VictimLog {
    struct Opening {
        std::string Kind;
        std::string Id;
        int Amount = 0;
        Json Before;
        std::optional<Json> Drawn;
    };

    Json Last;
    std::optional<Opening> UnderWay;
    int Openings = 0;

    void Read(const std::string& line) {
        // The kill may cut the last line short; the state it began to tell was never shown whole.
        if (line.starts_with('{') && Json::accept(line)) {
            Last = Json::parse(line);
            // Only the first state after an "o" line is kept as the drawn one; later states still
            // move Last on.
            if (UnderWay && !UnderWay->Drawn)
                UnderWay->Drawn = Last;
        } else if (line.starts_with("o ")) {
            const std::vector<std::string> words = Text::Split(line, ' ');
            // Last is at this point the state before the opening, which Judge needs for an opening
            // that never took effect.
            UnderWay = Opening{words.at(1), words.at(2), Text::ParseInt(words.at(3)).value_or(0), Last};
        } else if (line == "d") {
            UnderWay.reset();
            ++Openings;
        }
    }
};

int CountOf(const Json& holdings, const VictimLog::Opening& opening) {
    return holdings[opening.Kind].value(opening.Id, 0);
}

/// Once the contents had been drawn, the server may have taken the items with all that they held.
Json WhollyOpened(const VictimLog::Opening& opening) {
    // The drawn state shows the contents while the opened items are still counted, so they are
    // taken off here. With 5 eggs shown and 2 hatched, 3 are left; with 2 shown, the entry is
    // erased, because a kind with none left is expected to be missing and not 0. Drawn must hold a
    // value.
    Json opened = *opening.Drawn;
    const int left = CountOf(opened, opening) - opening.Amount;
    left > 0 ? void(opened[opening.Kind][opening.Id] = left) : void(opened[opening.Kind].erase(opening.Id));
    return opened;
}

void Judge(const VictimLog& log, const Json& found, OpeningTally& tally) {
    if (!log.UnderWay) {
        // With no opening under way nothing may have changed since the last state shown, so any
        // difference counts.
        tally.Corrupt += found != log.Last;
        return;
    }
    const VictimLog::Opening& opening = *log.UnderWay;
    ++tally.DuringOpenings;
    // An opening may have happened not at all or completely, and both are fine. If no draw was
    // shown, only the state from before it passes.
    if (found == opening.Before || (opening.Drawn && found == WhollyOpened(opening)))
        return;
    // What is left of the opened kind tells the failures apart. From 2000 with 2 opened, 1998
    // means that the items went but the rest does not fit, 2000 that they stayed although
    // something else changed, and 1999 fits neither.
    if (CountOf(found, opening) == CountOf(opening.Before, opening) - opening.Amount)
        ++tally.Lost;
    else if (CountOf(found, opening) == CountOf(opening.Before, opening))
        ++tally.Doubled;
    else
        ++tally.Corrupt;
}

} // namespace

void OpenUntilKilled(const std::filesystem::path& dataFolder, const std::filesystem::path& account) {
    LaunchOptions options;
    options.DataFolder = dataFolder;
    options.AccountFile = account;
    DrivenGame game(options);
    LaunchGame(options);
    Driver& driver = game.GetDriver();
    driver.Run("until scene MainMenu");
    const auto gateway = Find<BackendAPI>();
    // The first state told must be complete, since it is what the previous victim is judged by, so
    // all data requests are answered first.
    while (gateway->GetDataRequests() > 0) {
        gateway->Hurry();
        driver.Step();
    }
    // Without a buffer, each line leaves the process as it is printed, and a kill cannot take
    // finished lines with it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Json shown = ReadRewardHoldings(driver);
    fmt::print("{}\n", shown.dump());

    // After the answers of a frame have been read, and before the next call can leave.
    const Tracked watch;
    Engine::Current().OnFrameBegin.Subscribe(&watch, [&] {
        if (Json now = ReadRewardHoldings(driver); now != shown) {
            shown = std::move(now);
            fmt::print("{}\n", shown.dump());
        }
    });
    // What the opening will show once the server agrees, told as soon as it is drawn.
    const auto tellDrawn = [&] { fmt::print("{}\n", ReadRewardHoldings(driver).dump()); };
    Find<Chests>()->OnContentsDrawn.Subscribe(&watch, tellDrawn);
    Find<Eggs>()->OnContentsDrawn.Subscribe(&watch, tellDrawn);
    for (int turn = 0;; ++turn) {
        bool isOver = false;
        BeginOpening(turn, isOver);
        // BeginOpening's callback writes to isOver by reference, so the turn may not end before it
        // has been called.
        while (!isOver)
            driver.Step();
        fmt::print("d\n");
    }
}

OpeningTally KillOpeners(int count, RandomStream& random) {
    const Files::TemporaryFolder folder;
    PrepareAccount(folder.Path());
    OpeningTally tally;
    std::optional<VictimLog> previous;
    // One more game is started than kills are judged, because the last one only shows what the
    // kill before it left behind. Its own openings are not counted.
    for (int started = 0; started <= count; ++started) {
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(
            QString::fromStdString(ProgramPath("hexbound-bench")),
            {"crashes", "--opener", folder.Path().c_str(), "--account", (folder.Path() / "account.json").c_str()});
        while (!game.canReadLine()) {
            // There is no time limit, so a failure here means that the game ended or never started
            // without showing a state. No later game could be compared, and the tally stops.
            if (!game.waitForReadyRead(-1)) {
                ++tally.Corrupt;
                return tally;
            }
        }
        VictimLog log;
        log.Read(game.readLine().trimmed().toStdString());
        if (previous) {
            ++tally.Kills;
            Judge(*previous, log.Last, tally);
            tally.Openings += previous->Openings;
        }
        // Anything from 0 to 400 milliseconds after the first state, in steps of a microsecond, so
        // that kills fall on all stages of an opening.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kLongestLifeMs * 1000)));
        game.kill();
        // The process must be gone before the next one uses the same folder, and its output is
        // complete only then.
        game.waitForFinished();
        for (const QByteArray& line : game.readAll().split('\n'))
            log.Read(line.trimmed().toStdString());
        previous = std::move(log);
    }
    return tally;
}
