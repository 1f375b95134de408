#include "contract/rooms/RoomKeys.h"
#include "drive/ScriptedDuelist.h"
#include "drive/ThrowawayPostgres.h"
#include "server/rooms/RoomService.h"
#include "support/DirectConnection.h"
#include "support/ServerFixture.h"

namespace {

using namespace std::chrono_literals;
using net::RoomNotice;

constexpr const char* kAnyRating = "C0 BETWEEN 0 AND 5000 AND C1 = 20 AND C2 = 5";

/// A room service, with the backend that it runs on and the address at which the others' players reach it.
struct RoomServer {
    std::string Address;
    std::unique_ptr<server::Backend> Backend;
    std::unique_ptr<server::RoomService> Rooms;
    /// Killed: it says nothing more, and cleans nothing up.
    bool IsFrozen = false;
};

/// A connection to a server that has been killed.
class RefusedConnection : public net::Connection {
public:
    State GetState() const override { return State::Closed; }
    void Send(std::string) override {}
    std::optional<std::string> Receive() override { return std::nullopt; }
};

/// The way of a player's game to its own server, and to the others when sent there.
class ServersTransport : public net::Transport {
public:
    ServersTransport(std::deque<RoomServer>& servers, size_t home) : m_Servers(servers), m_Home(home) {}

    std::unique_ptr<net::Connection> Connect(std::string_view) override {
        return std::make_unique<DirectConnection>(*m_Servers[m_Home].Rooms);
    }
    std::unique_ptr<net::Connection> ConnectTo(std::string_view address, std::string_view) override {
        for (RoomServer& server : m_Servers) {
            if (server.Address == address && server.IsFrozen)
                return std::make_unique<RefusedConnection>();
            if (server.Address == address && server.Rooms)
                return std::make_unique<DirectConnection>(*server.Rooms);
        }
        return nullptr;
    }
    void Wait() override {}

private:
    std::deque<RoomServer>& m_Servers;
    size_t m_Home;
};

/// Two room servers that share one PostgreSQL database, and players who each log in at one of them.
class SharedLobbyTest : public ServerFixture {
protected:
    struct Guest {
        ServersTransport Transport;
        ScriptedDuelist Client;
    };

    void Configure(server::Settings& settings) override {
        settings.Database = m_Postgres.Url();
        m_Settings = settings;
    }

    void SetUp() override {
        ServerFixture::SetUp();
        for (const char* address : {"ws://first:7350", "ws://second:7350"})
            AddServer(address);
        Exchange();
    }

    void AddServer(const std::string& address) {
        server::Settings settings = m_Settings;
        settings.RoomAddress = address;
        RoomServer& added = m_Servers.emplace_back(address, std::make_unique<server::Backend>(settings));
        added.Rooms = std::make_unique<server::RoomService>(*added.Backend);
    }

    ScriptedDuelist& Arrive(const std::string& name, size_t server, int rating = 1000) {
        const LoginResult login = LogIn(name);
        Prepare(login, {{"DisplayName", name}, {"Statistics", {{"Elo_Score", rating}}}});
        Guest& guest = *m_Guests.emplace_back(
            new Guest{{m_Servers, server}, ScriptedDuelist([this] { return m_Now.time_since_epoch(); })});
        guest.Client.SetAuthValues({login.BackendId, CallAs(login, BackendOperations::GetRealtimeToken)["token"]});
        guest.Client.SetNickName(name);
        guest.Client.Connect(guest.Transport);
        Exchange();
        guest.Client.JoinLobby(RoomKeys::Lobby);
        Exchange();
        return guest.Client;
    }

    void Exchange() {
        for (int round = 0; round < 12; ++round) {
            for (const auto& guest : m_Guests) {
                guest->Client.Pump();
                guest->Client.Flush();
            }
            // One after the other, so that each reads what those before it shared.
            for (RoomServer& server : m_Servers) {
                if (server.Rooms && !server.IsFrozen) {
                    server.Rooms->Update();
                    server.Rooms->WaitForLobby();
                }
            }
        }
    }

    /// Lets time pass for every server but those that have stopped. The others' rooms are read once a second.
    void Pass(std::chrono::seconds time) {
        for (; time > 0s; time -= 1s) {
            m_Now += 1s;
            Exchange();
        }
    }

    ThrowawayPostgres m_Postgres;
    server::Settings m_Settings;
    std::deque<RoomServer> m_Servers;
    std::vector<std::unique_ptr<Guest>> m_Guests;
};

TEST_F(SharedLobbyTest, ACustomRoomMadeOnOneServerIsFoundAndJoinedByNameOnTheOther) {
    ScriptedDuelist& host = Arrive("Host", 0);
    ScriptedDuelist& guest = Arrive("Guest", 1, 1900);
    ScriptedDuelist& late = Arrive("Late", 1);
    host.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    Pass(1s);
    const std::string name = host.CurrentRoom()->Name;
    EXPECT_EQ(guest.ListedRooms, std::vector{name});
    EXPECT_EQ(guest.CountOfRooms(), 1);

    guest.JoinRoom(RoomKeys::Lobby, "duel-999");
    Exchange();
    EXPECT_EQ(guest.CountNoticed(RoomNotice::JoinFailed), 1);

    guest.JoinRoom(RoomKeys::Lobby, name);
    Exchange();
    ASSERT_EQ(guest.LocalActor(), 2);
    EXPECT_EQ(host.PlayerCount(), 2);
    EXPECT_EQ(guest.CountNoticed(RoomNotice::Welcome), 1) << "the game hears of one connection";
    const server::Room* room = m_Servers[0].Rooms->FindRoomOf(guest.GetAuthValues().Username);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetNickName(2), "Guest") << "the holder is told the name too";
    host.LoadLevel(RoomKeys::DuelScene);
    Exchange();
    EXPECT_EQ(guest.CountHeard(RealtimeEvent::Settled), 2);

    // Full, it is gone from the lobby of both servers.
    Pass(1s);
    EXPECT_TRUE(late.ListedRooms.empty());
    late.JoinRoom(RoomKeys::Lobby, name);
    Exchange();
    EXPECT_FALSE(late.InRoom());
}

TEST_F(SharedLobbyTest, ASearchMeetsARankedRoomOfTheOtherServerWithinItsRating) {
    ScriptedDuelist& creator = Arrive("Creator", 0);
    ScriptedDuelist& stranger = Arrive("Stranger", 1);
    ScriptedDuelist& searcher = Arrive("Searcher", 1, 1100);
    creator.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom());
    Exchange();

    // A ranked room is met by a search alone, on every server.
    stranger.JoinRoom(RoomKeys::Lobby, creator.CurrentRoom()->Name);
    stranger.JoinRandomRoom(RoomKeys::Lobby, 2, "C0 BETWEEN 1500 AND 1900 AND C1 = 20 AND C2 = 5");
    Exchange();
    EXPECT_FALSE(stranger.InRoom());

    searcher.JoinRandomRoom(RoomKeys::Lobby, 2, kAnyRating);
    Exchange();
    ASSERT_EQ(searcher.LocalActor(), 2);
    EXPECT_EQ(searcher.CurrentRoom()->Properties.at(RoomKeys::Elo).Int(), 1000);
    creator.LoadLevel(RoomKeys::DuelScene);
    Exchange();
    EXPECT_EQ(searcher.CountHeard(RealtimeEvent::Settled), 2);
}

TEST_F(SharedLobbyTest, APlayerIsSentOnToAnotherServerOnceAtMostForOneJoin) {
    ScriptedDuelist& guest = Arrive("Guest", 0);
    // A lobby that misleads every server: the second lists a room there that it does not hold.
    const auto seen = std::chrono::duration_cast<std::chrono::milliseconds>(m_Now.time_since_epoch()).count();
    m_Backend->Transact([&](server::Context& context) {
        context.Sql().Execute("INSERT INTO room_servers VALUES ('ghost', 'ws://second:7350', ?)", seen);
        context.Sql().Execute("INSERT INTO lobby_rooms VALUES ('duel-ghost', 'ghost', ?, 0, 1, 2, '{}', 0)",
                              RoomKeys::Lobby);
    });
    guest.JoinRoom(RoomKeys::Lobby, "duel-ghost");
    Exchange();
    EXPECT_EQ(guest.CountNoticed(RoomNotice::JoinFailed), 1);
    EXPECT_TRUE(guest.IsConnectedAndReady() && !guest.InRoom());
}

TEST_F(SharedLobbyTest, TheRoomsOfAServerThatStopsLeaveTheLobby) {
    ScriptedDuelist& crashed = Arrive("Crashed", 0);
    ScriptedDuelist& stopped = Arrive("Stopped", 1);
    ScriptedDuelist& watcher = Arrive("Watcher", 1);
    crashed.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    Pass(1s);
    const std::string name = crashed.CurrentRoom()->Name;
    ASSERT_EQ(watcher.ListedRooms, std::vector{name});

    // Killed: its room goes once it has been silent for a few seconds.
    m_Servers[0].IsFrozen = true;
    Pass(3s);
    EXPECT_EQ(watcher.ListedRooms, std::vector{name});
    watcher.JoinRoom(RoomKeys::Lobby, name);
    Exchange();
    EXPECT_EQ(watcher.CountNoticed(RoomNotice::JoinFailed), 1) << "sent to a server that does not answer";
    EXPECT_TRUE(watcher.IsConnectedAndReady() && watcher.InLobby()) << "still at its own server";
    Pass(3s);
    EXPECT_TRUE(watcher.ListedRooms.empty());
    watcher.JoinRoom(RoomKeys::Lobby, name);
    Exchange();
    EXPECT_EQ(watcher.CountNoticed(RoomNotice::JoinFailed), 2);

    // Stopped in order: its rooms go at once.
    stopped.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    Pass(1s);
    ASSERT_EQ(watcher.CountOfRooms(), 1);
    AddServer("ws://third:7350");
    ScriptedDuelist& newcomer = Arrive("Newcomer", 2);
    EXPECT_EQ(newcomer.ListedRooms.size(), 1u);
    stopped.Disconnect();
    watcher.Disconnect();
    m_Servers[1].Rooms.reset();
    Pass(1s);
    EXPECT_TRUE(newcomer.ListedRooms.empty());
}

} // namespace
