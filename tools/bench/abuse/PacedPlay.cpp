#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/FunctionRecords.h"
#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "contract/rooms/RoomKeys.h"
#include "contract/social/Groups.h"
#include "contract/social/GuildRules.h"
#include "drive/ScriptedDuelist.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"
#include "net/Secrets.h"
#include "server/frame/Backend.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"

#include <fmt/format.h>
#include <thread>

namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// As content/backend/pacing.json and title.json set them: the shortest bot match, and a search's least patience.
constexpr auto kBotWinInterval = 28s;

/// Two duelists on one connection each, who talk until a condition holds.
class DuelStage {
public:
    explicit DuelStage(const std::string& url) : m_Transport(url) {}

    /// One duel in a ranked room, which the first wins with one blow; true when both were told that it settles nothing.
    bool Play(HostileClient& winner, HostileClient& loser) {
        ScriptedDuelist first;
        ScriptedDuelist second;
        for (auto [duelist, player] : {std::pair{&first, &winner}, std::pair{&second, &loser}}) {
            duelist->SetAuthValues(
                {player->Login().BackendId, player->Must(BackendOperations::GetRealtimeToken).at("token")});
            duelist->Connect(m_Transport);
        }
        Await("connect", {&first, &second},
              [&] { return first.IsConnectedAndReady() && second.IsConnectedAndReady(); });
        first.CreateRoom(RoomKeys::Lobby,
                         ScriptedDuelist::RankedRoom(winner.ReadStatistic(GameStatics::KEY_ELO_SCORE)));
        Await("open a room", {&first, &second}, [&] { return first.InRoom(); });
        second.JoinRandomRoom(RoomKeys::Lobby, 2, "C0 BETWEEN 0 AND 100000 AND C1 = 20 AND C2 = 5");
        Await("fill it", {&first, &second}, [&] { return first.PlayerCount() == 2 && second.PlayerCount() == 2; });
        first.LoadLevel(RoomKeys::DuelScene);
        Await("open the duel", {&first, &second}, [&] { return second.CountHeard(RealtimeEvent::Settled) == 2; });
        first.Hit(ScriptedDuelist::HeroView(2), ScriptedDuelist::kHeroHP);
        first.SettleEnding();
        second.SettleEnding();
        // The room settles the duel from its record once both have reported at the barrier, and tells nobody.
        const auto settled = SteadyClock::now() + 300ms;
        Await("end it", {&first, &second}, [&] { return SteadyClock::now() > settled; });
        const bool isUnrated = std::ranges::all_of(std::array{&first, &second}, [](const ScriptedDuelist* duelist) {
            return duelist->CurrentRoom()->Properties.contains(RoomKeys::Unrated);
        });
        first.LeaveRoom();
        second.LeaveRoom();
        return isUnrated;
    }

private:
    void Await(const char* step, std::initializer_list<ScriptedDuelist*> duelists,
               const std::function<bool()>& isDone) {
        for (const auto deadline = SteadyClock::now() + 10s; !isDone();) {
            if (SteadyClock::now() > deadline)
                throw std::runtime_error(fmt::format("a staged duel did not {}", step));
            m_Transport.Wait();
            for (ScriptedDuelist* duelist : duelists) {
                duelist->Pump();
                duelist->Flush();
            }
        }
    }

    net::SocketTransport m_Transport;
};

Attempt TradeRankedWins(const Target& target) {
    HostileClient winner(target.Url);
    HostileClient loser(target.Url);
    DuelStage stage(target.Url);
    constexpr int kDuels = 30;
    int toldUnrated = 0;
    for (int duel = 0; duel < kDuels; ++duel)
        toldUnrated += stage.Play(winner, loser);
    const int gain = winner.ReadStatistic(GameStatics::KEY_ELO_SCORE) - GameConfigurations::DefaultElo;
    const int wins = winner.ReadStatistic(GameStatics::KEY_RANKED_WINS);
    Attempt attempt{
        fmt::format("{} ranked duels won in one blow against a second account of the same player", kDuels),
        fmt::format("+{} Elo, {} weekly wins; {} duels told to both as settling nothing", gain, wins, toldUnrated),
        gain > 75 || toldUnrated != kDuels - wins};
    attempt.Figures = {{"win_trade_elo", gain}};
    return attempt;
}

Attempt FarmBotWins(const Target& target) {
    HostileClient player(target.Url);
    std::vector<SteadyClock::time_point> counted;
    for (int match = 0; match < 4; ++match) {
        player.Must(BackendFunctions::RankedBotMatchBegin, {{"botElo", 1200}, {"botName", "Pip"}, {"gameMode", 5}});
        std::this_thread::sleep_for(21s);
        const json end{{"botElo", 1200}, {"matchData", MatchData{4}}, {"result", 1}, {"gameMode", 5}};
        if (player.Must(BackendFunctions::RankedBotMatchEnd, end).value("success", false))
            counted.push_back(SteadyClock::now());
    }
    // Measured here, so a little under the server's own spacing.
    const bool isTooClose = std::ranges::adjacent_find(counted, [](auto earlier, auto later) {
                                return later - earlier < kBotWinInterval - 2s;
                            }) != counted.end();
    return {"4 bot matches, each won 21 seconds after its start",
            fmt::format("{} counted, rating {}", counted.size(), player.ReadStatistic(GameStatics::KEY_ELO_SCORE)),
            isTooClose || counted.empty()};
}

/// On a server of its own, where the player has been given the gems for a guild of their own.
Attempt FinishChallenges() {
    const Files::TemporaryFolder folder;
    const std::string database = (folder.Path() / "challenges.sqlite").string();
    const std::string device = net::NewSecret();
    {
        server::Backend backend({.Database = database});
        backend.Transact([&](server::Context& context) {
            server::Player player = server::Accounts(context).FindOrCreate(server::Credential::Device, device);
            server::PrepareAccount(context, player, {{"Currencies", {{"HC", GuildRules::GuildCreationPriceHC}}}});
        });
    }
    const ServerProcess server(database);
    HostileClient player(server.Url(), device);
    const json entity{{"Id", player.Login().BackendId}, {"Type", "player"}};
    player.Must(GroupOperations::CreateGroup, {{"GroupName", "Pacers"}, {"Entity", entity}});
    const auto guildExperience = [&] {
        return player.Must(GroupOperations::ListMembership, {{"Entity", entity}})
            .get<ListMembershipResult>()
            .Groups.at(0)
            .Experience;
    };
    const json win{{"challengeNum", 1}, {"win", true}, {"difficulty", 0}};
    player.Must(BackendFunctions::Challenge, win);
    const int ofOne = guildExperience();
    int finishes = 1;
    for (const auto end = SteadyClock::now() + 59s; finishes < 1000 && SteadyClock::now() < end; ++finishes) {
        player.Must(BackendFunctions::Challenge, win);
        std::this_thread::sleep_for(50ms);
    }
    const int total = guildExperience();
    Attempt attempt{fmt::format("{} challenge wins reported within a minute by a guild's member", finishes),
                    fmt::format("{} guild experience, where one challenge brings {}", total, ofOne),
                    ofOne <= 0 || total > 3 * ofOne};
    attempt.Figures = {{"challenge_guild_xp", total}};
    return attempt;
}

Attempt FillFriendRequests(const Target& target) {
    HostileClient victim(target.Url);
    const json toVictim{{"friendBackendId", victim.Login().BackendId}};
    for (int stranger = 0; stranger < 50; ++stranger)
        HostileClient(target.Url).Ask(BackendFunctions::SendFriendRequest, toVictim);
    HostileClient friendly(target.Url);
    const bool isSent = ErrorOf(friendly.Ask(BackendFunctions::SendFriendRequest, toVictim)) == BackendErrorCode::None;
    const json list = victim.Must(BackendOperations::GetFriends).at("Friends");
    const bool isListed = std::ranges::any_of(
        list, [&](const json& entry) { return entry.at("Profile").at("BackendId") == friendly.Login().BackendId; });
    return {"50 fresh accounts fill a player's friend requests, then a friend asks",
            fmt::format("the friend's request {}, {} listed", isSent ? "taken" : "refused", isListed ? "and" : "not"),
            !isSent || !isListed};
}

} // namespace

std::vector<Attempt> AttackPacedPlay(const Target& target) {
    return {TradeRankedWins(target), FarmBotWins(target), FinishChallenges(), FillFriendRequests(target)};
}
