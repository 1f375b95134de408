/*
 * Plays a batch of duels between two processes and tallies where the two sides disagree or fail.
 * RunDuels picks the role: given --partner-of it plays the second seats and exits, otherwise it
 * starts the servers, prepares the players and launches the same program again with that option.
 * The two processes then trade single lines over the partner's standard input and output, and
 * Batch lets both derive the same seats from the same options. After each duel the first process
 * holds both reports and passes them to Tally. The relay delay is measured last, once the duels
 * are over.
 */
#include "bench/BenchDatabase.h"
#include "bench/Benchmark.h"
#include "bench/duels/DuelSeat.h"
#include "bench/duels/RelayLoad.h"
#include "drive/DrivenGame.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"
#include "net/DeviceId.h"
#include "server/frame/Backend.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"

#include <QProcess>
#include <deque>
#include <iostream>

namespace {

using nlohmann::json;

// The limit for one silence of the partner, not for a whole duel: each wait for more output starts
// it afresh.
constexpr int kPartnerPatienceMs = 120'000;

/// A batch of duels. This process plays the first seat of each, and a second copy of it the other.
struct Batch {
    int Count;
    int FirstSeed;
    int DelayMs;
    std::string Script;
    std::string Account;
    std::string Size;
    std::string ServerUrl;
    /// The second seat's server: the first seat's, or another that shares its database.
    std::string SecondUrl;
    // Holds one data folder per seat. Both processes must use the same one, since the first
    // process prepares the second seats' accounts from the device ids in it.
    std::filesystem::path Folder;

    // An empty ServerUrl marks the first process, which fills in the addresses and the folder
    // later. In the partner, --partner-of sets both addresses to the second seat's server.
    // SecondUrl copies ServerUrl, so it has to be declared after it.
    explicit Batch(const BenchOptions& options)
        : Count(options.Int("count", 10)),
          FirstSeed(options.Int("seed", 1)),
          DelayMs(options.Int("delay-ms", 0)),
          Script(options.Text("script")),
          Account(options.Text("account")),
          Size(options.Text("size")),
          ServerUrl(options.Text("partner-of")),
          SecondUrl(ServerUrl),
          Folder(options.Text("folder")) {}

    // Counts duels from 0 and seats from 1. With a first seed of 5, duel 2 has the seed 7, and its
    // second seat uses the folder "7-2". The result depends on nothing but the batch, so preparing
    // an account and playing it later refer to the same seat.
    DuelSeat GetSeat(int duel, int number) const {
        const int seed = FirstSeed + duel;
        return {number,
                seed,
                number == 1 ? ServerUrl : SecondUrl,
                Folder / fmt::format("{}-{}", seed, number),
                DelayMs,
                Script,
                Account,
                Size};
    }

    // Must carry every option that GetSeat uses, or the two processes would play different duels.
    // Options that RunDuels reads after the partner has branched off, such as --servers, are not
    // needed.
    QStringList GetPartnerArguments() const {
        QStringList arguments{"duels"};
        const auto add = [&](const char* option, const auto& value) {
            arguments << option << QString::fromStdString(fmt::to_string(value));
        };
        add("--count", Count);
        add("--seed", FirstSeed);
        add("--delay-ms", DelayMs);
        add("--script", Script);
        add("--account", Account);
        add("--size", Size);
        // The partner takes this as its ServerUrl, and so as its SecondUrl too, which is the
        // address that GetSeat gives to seat 2.
        add("--partner-of", SecondUrl);
        add("--folder", Folder.string());
        return arguments;
    }
};

// Sums up the duels from the pairs of reports. Some counters go up by one per duel and others by
// one per seat, so they need not add up to the number of duels.
struct Tally {
    int Turns = 0;
    int Draws = 0;
    /// Duels in a room of the players' own, which move no rating.
    int Friendly = 0;
    /// Seats whose search found nobody within its patience, and who played a bot instead.
    int BotMatches = 0;
    /// Bot matches whose result the server did not take, as one run faster than the shortest that it believes.
    int BotResultsUnsettled = 0;
    /// Seats whose search or duel the game gave up on by itself, saying so.
    int EndedWithMessage = 0;
    int Diverged = 0;
    // Goes up once per duel, even if both seats failed, whereas Refused and Errors add up the
    // figures of both seats.
    int Stalled = 0;
    // Duels whose two results do not fit together, were not both stored or disagree on being
    // ranked, and those that ended with an empty message.
    int Misreported = 0;
    int Refused = 0;
    int Errors = 0;
    std::vector<int> FailedSeeds;

    // Draws, friendly duels, bot matches and endings with a message are left out, so they alone do
    // not put a seed among the failed ones.
    int Faults() const { return Diverged + Stalled + Misreported + Refused + Errors; }

    // Boards, refusals and errors count however the duel went. After that the first case that fits
    // decides: a seat that ended early, then a failure, then a bot match, then a normal result.
    // Reading a const json with brackets needs the key to exist, so both reports must hold
    // "boards", "refused" and "errors"; "ended" and "failure" are optional.
    void Count(int seed, const json& first, const json& second) {
        // Comparing the sum before and after lists a seed once, however many faults its duel had.
        const int faultsBefore = Faults();
        CompareBoards(seed, first["boards"], second["boards"]);
        Refused += first["refused"].get<int>() + second["refused"].get<int>();
        Errors += first["errors"].get<int>() + second["errors"].get<int>();
        if (first.contains("ended") || second.contains("ended")) {
            EndedWithMessage += first.contains("ended") + second.contains("ended");
            fmt::print(stderr, "duel {}: {} / {}\n", seed, first.value("ended", first.value("failure", "played")),
                       second.value("ended", second.value("failure", "played")));
            // One seat may have ended while the other failed, so failures are checked here as
            // well. If one report has an empty "ended" and the other a "failure",
            // EndedWithMessage, Stalled and Misreported each go up by one.
            Stalled += first.contains("failure") || second.contains("failure");
            Misreported += (first.contains("ended") && first.value("ended", "").empty()) ||
                           (second.contains("ended") && second.value("ended", "").empty());
        } else if (first.contains("failure") || second.contains("failure")) {
            ++Stalled;
            fmt::print(stderr, "duel {}: {} / {}\n", seed, first.value("failure", "ended"),
                       second.value("failure", "ended"));
        } else if (first["bot"] == true || second["bot"] == true) {
            BotMatches += (first["bot"] == true) + (second["bot"] == true);
            // The server dates a bot match by its own clock, which a game without a window outruns.
            if (first["stored"] != true || second["stored"] != true) {
                ++BotResultsUnsettled;
                fmt::print(stderr, "duel {} against bots: {} ({}) / {} ({})\n", seed, first.value("result", ""),
                           first.value("ratings", ""), second.value("result", ""), second.value("ratings", ""));
            }
        } else {
            // As a set, the order of the seats does not matter and equal results merge: two draws
            // leave {"Draw"}, a win and a loss leave {"Lose", "Win"}. Two wins leave {"Win"},
            // which matches neither and counts as misreported.
            const std::set<std::string> results{first["result"], second["result"]};
            const bool isDraw = results == std::set<std::string>{"Draw"};
            Draws += isDraw;
            Friendly += first["ranked"] == false;
            Misreported += !(isDraw || results == std::set<std::string>{"Win", "Lose"}) || first["stored"] != true ||
                           second["stored"] != true || first["ranked"] != second["ranked"];
        }
        if (Faults() > faultsBefore)
            FailedSeeds.push_back(seed);
    }

    // Compares turn by turn up to the end of the shorter list, so a seat that merely recorded more
    // boards has not diverged. "a, b, c" against "a, b" passes, while "a, b, c" against "a, x, c"
    // counts once and prints b and x. Turns follows the first seat's list.
    void CompareBoards(int seed, const std::vector<std::string>& first, const std::vector<std::string>& second) {
        Turns += static_cast<int>(first.size());
        const auto [mine, theirs] = std::ranges::mismatch(first, second);
        if (mine != first.end() && theirs != second.end()) {
            ++Diverged;
            fmt::print(stderr, "duel {} diverged:\n{}\n{}\n", seed, *mine, *theirs);
        }
    }
};

// Needs the final folder and addresses in the batch, because a device id is loaded by both. The
// backend works on the database directly and is gone when this returns, before the servers start
// again.
void PrepareAccounts(const Batch& batch, const std::string& database) {
    server::Backend backend({.Database = database});
    backend.Transact([&](server::Context& context) {
        for (int index = 0; index < batch.Count * 2; ++index) {
            // Walks through both seats of each duel in turn: index 5 is duel 2, seat 2.
            const DuelSeat seat = batch.GetSeat(index / 2, index % 2 + 1);
            std::filesystem::create_directories(seat.DataFolder);
            server::Player player = server::Accounts(context).FindOrCreate(
                server::Credential::Device, net::LoadDeviceId(seat.DataFolder, seat.ServerUrl));
            server::PrepareAccount(context, player, seat.GetAccount());
        }
    });
}

// Standard output belongs to the exchange here: the first process takes each line as an answer, so
// messages have to go to standard error. The reports that Play returns are dropped, as the first
// process tallies them.
[[noreturn]] void PlaySecondSeats(const Batch& batch) {
    for (int duel = 0; duel < batch.Count; ++duel) {
        batch.GetSeat(duel, 2).Play([](const std::string& line) {
            std::string answer;
            // std::endl flushes, without which the line could stay in the buffer while both
            // processes wait for each other. A closed pipe means that the first process is gone,
            // so this one ends too.
            if (!(std::cout << line << std::endl) || !std::getline(std::cin, answer))
                std::_Exit(EXIT_FAILURE);
            return answer;
        });
    }
    std::_Exit(EXIT_SUCCESS);
}

Tally PlayFirstSeats(const Batch& batch) {
    QProcess partner;
    // The partner's messages show up among this process's own errors, which leaves its standard
    // output to the exchange.
    partner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    partner.start(QString::fromStdString(ProgramPath("hexbound-bench")), batch.GetPartnerArguments());
    const auto exchange = [&](const std::string& line) {
        partner.write(QByteArray::fromStdString(line + '\n'));
        // QProcess buffers what is written; this pushes the line out without waiting for an event
        // loop.
        partner.waitForBytesWritten();
        // Output can arrive in pieces, so this goes on until a whole line is there. The wait also
        // fails when the partner has exited, not just when time runs out.
        while (!partner.canReadLine()) {
            if (!partner.waitForReadyRead(kPartnerPatienceMs))
                throw std::runtime_error("the second game has stopped");
        }
        // Trimming takes off the line break. An empty line is a valid answer and becomes an empty
        // string.
        return partner.readLine().trimmed().toStdString();
    };

    Tally tally;
    // Both processes go through the duels in the same order, which is what pairs the lines of one
    // duel with each other.
    for (int duel = 0; duel < batch.Count; ++duel) {
        const DuelSeat seat = batch.GetSeat(duel, 1);
        const auto [first, second] = seat.Play(exchange);
        tally.Count(seat.Seed, first, second);
    }
    // Destroying a QProcess that still runs kills it, so the partner first gets time to exit.
    partner.waitForFinished();
    return tally;
}

/// Duel n draws its loadouts from the seed S + n.
nlohmann::ordered_json RunDuels(const BenchOptions& options) {
    EnsureApplication();
    Batch batch(options);
    // This does not return, so all that follows runs in the first process alone.
    if (!batch.ServerUrl.empty())
        PlaySecondSeats(batch);

    const int serverCount = options.Int("servers", 1);
    if (serverCount != 1 && serverCount != 2)
        throw std::invalid_argument("--servers takes 1, or 2 for the seats of each duel on two servers");
    const Files::TemporaryFolder folder;
    const BenchDatabase database(serverCount == 2 ? "postgres" : "");
    // A player's key depends on the server's address, and the store can be prepared only while the server is down.
    std::deque<ServerProcess> servers;
    for (int i = 0; i < serverCount; ++i) {
        // Starting a server once settles its address, and killing it frees the store for
        // PrepareAccounts. The deque builds each server in place and does not move it when another
        // is added.
        servers.emplace_back(database.Address()).Kill();
    }
    // Has to come before the accounts are prepared and the partner is started, as both take these
    // values from the batch. With one server, front and back are the same.
    batch.Folder = folder.Path();
    batch.ServerUrl = servers.front().Url();
    batch.SecondUrl = servers.back().Url();
    PrepareAccounts(batch, database.Address());
    for (ServerProcess& server : servers)
        server.Start();

    const Tally tally = PlayFirstSeats(batch);
    nlohmann::ordered_json figures = {{"duels", batch.Count},
                                      {"servers", serverCount},
                                      {"diverged", tally.Diverged},
                                      {"stalled", tally.Stalled},
                                      {"misreported", tally.Misreported},
                                      {"refused", tally.Refused},
                                      {"errors", tally.Errors},
                                      {"turns", tally.Turns},
                                      {"draws", tally.Draws},
                                      {"bot_matches", tally.BotMatches},
                                      {"ended_with_message", tally.EndedWithMessage},
                                      {"bot_results_unsettled", tally.BotResultsUnsettled},
                                      {"friendly", tally.Friendly},
                                      {"failed_seeds", tally.FailedSeeds}};
    // The delay that the servers add to an event between the seats, under a load of rooms.
    const int loadDuels = options.Int("relay-duels", 200);
    // Runs after the duels, so that this load does not slow them. With 200 rooms, two events a
    // second and 5 seconds, it yields about 2000 samples.
    const std::vector<double> relay = MeasureRelay(batch.ServerUrl, batch.SecondUrl, loadDuels, 5);
    figures["relay_duels"] = loadDuels;
    figures["relay_ms_p50"] = Percentile(relay, 0.5);
    figures["relay_ms_p99"] = Percentile(relay, 0.99);
    return figures;
}

// Built before main runs, which looks benchmarks up by name. The usage leaves out --partner-of and
// --folder, which the program passes to its own second copy.
const Benchmark kDuels("duels [--count N] [--seed S] [--delay-ms D] [--servers 1|2] [--relay-duels N] "
                       "[--script FILE --account FILE [--size WxH]]",
                       RunDuels);

} // namespace
