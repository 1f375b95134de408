/*
 * Measures what players notice when one of two servers on a shared database is killed. The Arena's
 * constructor logs everybody in, opens the rooms and returns only once all of them are filled or
 * listed. Watch then kills the first server and observes the rest for a fixed time. Connections
 * make progress only in Exchange, which each waiting loop calls over and over from a single
 * thread.
 */
#include "bench/BenchDatabase.h"
#include "bench/Benchmark.h"
#include "bench/NewPlayers.h"
#include "contract/GameMode.h"
#include "contract/rooms/RoomKeys.h"
#include "drive/ServerProcess.h"
#include "net/SocketTransport.h"
#include "net/rooms/RoomClient.h"

#include <QCoreApplication>
#include <deque>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Bounds each wait of the filling on its own, not the filling as a whole.
constexpr auto kLongestStep = 30s;
// Always spent in full, even if the rooms vanish at once, so that late notices still count. The
// name of a reported figure repeats this length and has to change with it.
constexpr auto kWatched = 10s;

/// A player at the rooms who notes when it is told that its connection has ended.
class Player : public net::RoomClient {
public:
    // Empty until the player is told, which is how Watch finds the untold.
    std::optional<SteadyClock::time_point> EndedAt;

private:
    void OnNotice(net::RoomNotice, const RoomValues&) override {}
    void OnConnectionEnded() override { EndedAt = SteadyClock::now(); }
};

/// Players of two servers that share a database: duels held by the first, some of whose players came from the
/// second, rooms of the first that wait, and duels of the second alone. Then the first is killed.
class Arena {
public:
    // With 20 duels there are 40 players in held duels, 20 who wait, 40 unharmed and the watcher,
    // 101 in all.
    Arena(const std::string& first, const std::string& second, int duels)
        : m_First(first), m_Second(second), m_Held(duels), m_Waiting(duels), m_Unharmed(duels) {
        for (auto& [master, guest] : m_Held) {
            Admit(master, m_First);
            Admit(guest, m_Second);
        }
        for (Player& creator : m_Waiting)
            Admit(creator, m_First);
        for (auto& [master, guest] : m_Unharmed) {
            Admit(master, m_Second);
            Admit(guest, m_Second);
        }
        // The watcher is at the second server, as it has to see the lobby after the first is gone.
        Admit(m_Watcher, m_Second);
        WaitUntil("connected", [this] { return Everybody(&Player::IsConnectedAndReady); });
        m_Watcher.JoinLobby(RoomKeys::Lobby);
        // The room numbers must not overlap, since guests find their rooms by them: with 20 duels
        // the held rooms have 0 to 19, the unharmed 20 to 39 and the waiting 40 to 59.
        Open(m_Held, 0);
        Open(m_Unharmed, duels);
        for (size_t i = 0; i < m_Waiting.size(); ++i)
            m_Waiting[i].CreateRoom(RoomKeys::Lobby, Room(static_cast<int>(i) + 2 * duels));
        // The list must hold exactly the waiting rooms before the kill. All of them are the first
        // server's, so a later count of 0 means that its rooms are gone.
        WaitUntil("listed", [this] {
            return std::ranges::all_of(m_Waiting, &Player::InRoom) && m_Watcher.CountOfRooms() == std::ssize(m_Waiting);
        });
    }

    /// The seconds until the second server lists none of the first one's rooms, and whether every player whose
    /// room was held by the first has been told within the watch; the players of the second alone must not be.
    nlohmann::ordered_json Watch(const std::function<void()>& kill) {
        kill();
        const auto killedAt = SteadyClock::now();
        std::optional<double> delistedAfter;
        while (SteadyClock::now() - killedAt < kWatched) {
            Exchange();
            // Only the first time that the list is empty is kept. If it never is, the figure is
            // -1.
            if (!delistedAfter && m_Watcher.CountOfRooms() == 0)
                delistedAfter = std::chrono::duration<double>(SteadyClock::now() - killedAt).count();
        }
        int untold = 0;
        int toldWrongly = 0;
        // Each side of a duel counts by itself, so one pair can add two.
        for (auto& [master, guest] : m_Held)
            untold += !master.EndedAt + !guest.EndedAt;
        for (Player& creator : m_Waiting)
            untold += !creator.EndedAt;
        // Judged by who is still in a room at the end of the watch, not by EndedAt.
        for (auto& [master, guest] : m_Unharmed)
            toldWrongly += !master.InRoom() + !guest.InRoom();
        return {{"rooms_listed_after_10s", m_Watcher.CountOfRooms()},
                {"delisted_s", delistedAfter.value_or(-1)},
                {"players_untold", untold},
                {"unharmed_players_disturbed", toldWrongly}};
    }

private:
    using Pair = std::pair<Player, Player>;

    // The number travels as the version, which is also a lobby property because the guests' filter
    // in Open selects by it.
    static net::RoomOptions Room(int number) {
        const int mode = static_cast<int>(GameMode::Multiplayer_Classic);
        return {.Properties = {{RoomKeys::GameMode, mode}, {RoomKeys::LobbyMode, mode}, {RoomKeys::Version, number}},
                .LobbyProperties = {RoomKeys::Version},
                .Plugins = {RoomKeys::PvpPlugin}};
    }

    // Only starts the connection. The constructor waits for all of them together.
    static void Admit(Player& player, net::SocketTransport& transport) {
        player.SetAuthValues(LogInNewPlayer(transport));
        player.Connect(transport);
    }

    void Open(std::vector<Pair>& pairs, int firstNumber) {
        for (size_t i = 0; i < pairs.size(); ++i)
            pairs[i].first.CreateRoom(RoomKeys::Lobby, Room(firstNumber + static_cast<int>(i)));
        WaitUntil("opened", [&] { return std::ranges::all_of(pairs, [](Pair& pair) { return pair.first.InRoom(); }); });
        // A room is in the shared lobby a moment after it opens: a join that came too soon asks again.
        WaitUntil("joined", [&] {
            // The condition itself sends the joins, again on each pass for every guest not yet in
            // a room. With a first number of 20, the guest of pair 3 asks for version 23 and so
            // cannot land in another pair's room.
            for (size_t i = 0; i < pairs.size(); ++i) {
                if (!pairs[i].second.InRoom())
                    pairs[i].second.JoinRandomRoom(
                        RoomKeys::Lobby, 2,
                        fmt::format("{} = {}", RoomKeys::Version, firstNumber + static_cast<int>(i)));
            }
            // The master's count decides, so the server that holds the room has seen the guest
            // too.
            return std::ranges::all_of(pairs, [](Pair& pair) { return pair.first.PlayerCount() == 2; });
        });
    }

    // A new group of players has to be added here, or Exchange would never pump its connections
    // and Everybody would overlook it.
    void ForEach(const std::function<void(Player&)>& act) {
        act(m_Watcher);
        for (std::vector<Pair>* pairs : {&m_Held, &m_Unharmed}) {
            for (auto& [master, guest] : *pairs) {
                act(master);
                act(guest);
            }
        }
        std::ranges::for_each(m_Waiting, act);
    }

    bool Everybody(const std::function<bool(Player&)>& isSo) {
        bool is = true;
        ForEach([&](Player& player) { is = is && isSo(player); });
        return is;
    }

    void WaitUntil(const char* what, const std::function<bool()>& isDone) {
        // The condition is tested before each exchange, so a step that is already done passes
        // without one.
        for (const auto deadline = SteadyClock::now() + kLongestStep; !isDone(); Exchange()) {
            if (SteadyClock::now() > deadline)
                throw std::runtime_error(fmt::format("the arena did not fill: {}", what));
        }
    }

    void Exchange() {
        m_First.Wait();
        ForEach([](Player& player) {
            player.Pump();
            player.Flush();
        });
    }

    // The transports are declared before the players and so outlive them, as the players'
    // connections run over them.
    net::SocketTransport m_First;
    net::SocketTransport m_Second;
    std::vector<Pair> m_Held;
    std::vector<Player> m_Waiting;
    std::vector<Pair> m_Unharmed;
    Player m_Watcher;
};

nlohmann::ordered_json MeasureFailover(const BenchOptions& options) {
    const BenchDatabase database("postgres");
    // A deque builds each process in place and does not move it when the next is added.
    std::deque<ServerProcess> servers;
    for (int i = 0; i < 2; ++i)
        servers.emplace_back(database.Address());
    const int duels = options.Int("count", 20);
    // The first URL must belong to the server that is killed below, as the Arena puts the held and
    // waiting rooms there.
    Arena arena(servers[0].Url(), servers[1].Url(), duels);
    nlohmann::ordered_json figures = {{"duels", duels}};
    figures.update(arena.Watch([&] { servers[0].Kill(); }));
    return figures;
}

const Benchmark kFailover("failover [--count N]", MeasureFailover);

} // namespace
