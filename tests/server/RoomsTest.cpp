#include "contract/rooms/RoomKeys.h"
#include "drive/ScriptedDuelist.h"
#include "server/rooms/PvpPlugin.h"
#include "server/rooms/RoomFilter.h"
#include "server/rooms/RoomService.h"
#include "support/DirectConnection.h"
#include "support/ServerFixture.h"

namespace {

using namespace std::chrono_literals;
using enum RealtimeEvent;
using net::RoomNotice;
using RealtimeEvents::SceneView;

constexpr auto kTurn = 45s;
constexpr const char* kAnyRating = "C0 BETWEEN 0 AND 5000 AND C1 = 20 AND C2 = 5";

class RoomsTest : public ServerFixture, public net::Transport {
protected:
    struct Guest {
        LoginResult Login;
        ScriptedDuelist Client;
    };

    void SetUp() override {
        ServerFixture::SetUp();
        m_Service = std::make_unique<server::RoomService>(*m_Backend);
    }

    std::unique_ptr<net::Connection> Connect(std::string_view) override {
        return std::make_unique<DirectConnection>(*m_Service);
    }
    void Wait() override {}

    Guest& Arrive(const std::string& name, int rating = 1000) {
        const LoginResult login = LogIn(name);
        Prepare(login, {{"DisplayName", name}, {"Statistics", {{"Elo_Score", rating}}}});
        Guest& guest =
            *m_Guests.emplace_back(new Guest{login, ScriptedDuelist([this] { return m_Now.time_since_epoch(); })});
        guest.Client.SetAuthValues({login.BackendId, CallAs(login, BackendOperations::GetRealtimeToken)["token"]});
        guest.Client.SetNickName(name);
        guest.Client.Connect(*this);
        Exchange();
        return guest;
    }

    /// Lets everybody talk until the longest exchange, the opening, is over.
    void Exchange() {
        for (int round = 0; round < 12; ++round) {
            for (const auto& guest : m_Guests) {
                guest->Client.Pump();
                guest->Client.Flush();
                m_Service->Update();
            }
        }
    }

    void Pass(std::chrono::seconds time) {
        for (; time > 0s; time -= 1s) {
            m_Now += 1s;
            Exchange();
        }
    }

    void Meet() {
        m_First = &Arrive("Ada");
        m_Second = &Arrive("Bo", 1100);
        First().CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom());
        Second().JoinRandomRoom(RoomKeys::Lobby, 2, kAnyRating);
        Exchange();
    }

    /// It is then the first player's turn.
    void StartDuel() {
        Meet();
        First().LoadLevel(RoomKeys::DuelScene);
        Exchange();
        ASSERT_EQ(Second().CountHeard(Settled), 2);
    }

    ScriptedDuelist& First() { return m_First->Client; }
    ScriptedDuelist& Second() { return m_Second->Client; }

    /// Rating, wins, losses and experience.
    std::vector<int> Record(const Guest& guest) {
        const Json statistics = Holdings(guest.Login)["Statistics"];
        std::vector<int> record;
        for (const char* name : {"Elo_Score", "PvP_Wins", "PvP_Losses", "Experience"})
            record.push_back(statistics.value(name, 0));
        return record;
    }

    void ExpectFirstWon() {
        EXPECT_EQ(Record(*m_First), (std::vector{1020, 1, 0, 300}));
        EXPECT_EQ(Record(*m_Second), (std::vector{1080, 0, 1, 100}));
    }

    void ExpectSecondWon() {
        EXPECT_EQ(Record(*m_First), (std::vector{988, 0, 1, 100}));
        EXPECT_EQ(Record(*m_Second), (std::vector{1112, 1, 0, 300}));
    }

    std::unique_ptr<server::RoomService> m_Service;
    std::vector<std::unique_ptr<Guest>> m_Guests;
    Guest* m_First = nullptr;
    Guest* m_Second = nullptr;
};

TEST(RoomFilterTest, ReadsRangesAndNothingElse) {
    const RoomProperties room = {{"C0", 100}, {"C1", 20}, {"mn", "20"}};
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"C0 BETWEEN -50 AND 100 AND C1 = 20", true},
        {"C0 BETWEEN 101 AND 300 AND C1 = 20", false},
        {"C1 = 20 AND C2 = 5", false},
        {"mn = 20", false},
        {"", true},
        {"C1 = 20 OR 1 = 1", std::nullopt},
        {"C1 = 20; DROP TABLE players", std::nullopt},
        {"C0 BETWEEN 1", std::nullopt},
        {"C1 = 20 AND", std::nullopt},
        {"C1 = 99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto filter = server::RoomFilter::Parse(text);
        EXPECT_EQ(filter ? std::optional(filter->Matches(room)) : std::nullopt, expected) << text;
    }
}

TEST(PvpPluginTest, OnlyTheMasterSpeaksForTheSceneInTheOpening) {
    server::PvpPlugin plugin(GameMode::Multiplayer_Classic, kTurn);
    const server::PvpPlugin::Time now;
    plugin.OnEntered({"a", "Ada", 1000}, now);
    plugin.OnEntered({"b", "Bo", 1000}, now);
    ASSERT_TRUE(plugin.OnLoadScene(1, RoomKeys::DuelScene));
    std::vector<bool> passed;
    for (const int actor : {2, 1}) {
        RoomValues content{SceneView, 2, false};
        passed.push_back(plugin.OnRaiseEvent(actor, int(RegisterClient), true, content, now));
    }
    EXPECT_EQ(passed, (std::vector{false, true}));
}

TEST_F(RoomsTest, AdmitsOnlyTheHolderOfATokenAndOnlyOnce) {
    Guest& ada = Arrive("Ada");
    Guest& thief = Arrive("Thief");
    thief.Client.Disconnect();
    thief.Client.SetAuthValues({ada.Login.BackendId, thief.Client.GetAuthValues().Token});
    thief.Client.Connect(*this);
    Exchange();
    EXPECT_FALSE(thief.Client.IsConnected());
    EXPECT_TRUE(ada.Client.IsConnectedAndReady());

    EXPECT_TRUE(Arrive("Ada").Client.IsConnectedAndReady());
    EXPECT_FALSE(ada.Client.IsConnected());
}

TEST_F(RoomsTest, HangsUpOnMessagesThatAreNotRequests) {
    const net::AuthValues ada = Arrive("Ada").Client.GetAuthValues();
    const std::string hello = net::Encode(net::RoomRequests{{net::RoomRequest::Hello, {ada.Username, ada.Token}}});
    for (const std::string message :
         {"", "{}", "[]", "[[99,[]]]", "[[-1,[]]]", "[[1,[\"now\"]]]", "[[1,[1e99]]]", "[[1,[null]]]",
          "[[1,[4294967296]]]", R"([[10,[5,true,[1,{"x":"abc"},true]]]])", R"([[10,[5,true,[1,{"x":"zz"},true]]]])",
          R"([[10,[5,true,[1,{"x":"00","y":1}]]]])", R"([[10,[5,true,[1,{"y":"00"}]]]])", hello.c_str()}) {
        const auto connection = Connect({});
        connection->Send(hello);
        ASSERT_EQ(connection->GetState(), net::Connection::State::Open);
        connection->Send(message);
        EXPECT_EQ(connection->GetState(), net::Connection::State::Closed) << message;
    }
}

TEST_F(RoomsTest, MatchesOnTheStoredRatingAndNeverRefillsASeat) {
    ScriptedDuelist& shark = Arrive("Shark", 2000).Client;
    ScriptedDuelist& novice = Arrive("Novice").Client;
    shark.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom(1000));
    novice.JoinRandomRoom(RoomKeys::Lobby, 2, "C0 BETWEEN 800 AND 1200");
    Exchange();
    EXPECT_FALSE(novice.InRoom());

    novice.JoinRandomRoom(RoomKeys::Lobby, 2, kAnyRating);
    Exchange();
    EXPECT_EQ(novice.LocalActor(), 2);
    EXPECT_EQ(shark.PlayerCount(), 2);

    novice.LeaveRoom();
    novice.JoinRandomRoom(RoomKeys::Lobby, 2, kAnyRating);
    Exchange();
    EXPECT_FALSE(novice.InRoom());
    EXPECT_EQ(shark.PlayerCount(), 1);
}

TEST_F(RoomsTest, ARoomHoldsTheNameThatEachPlayerLastGaveAndNothingThatNoNameCouldBe) {
    Meet();
    const server::Room* room = m_Service->FindRoomOf(m_Second->Login.BackendId);
    ASSERT_EQ(room, m_Service->FindRoomOf(m_First->Login.BackendId));
    ASSERT_NE(room, nullptr);
    const auto names = [&] { return std::vector{room->GetNickName(1), room->GetNickName(2)}; };
    EXPECT_EQ(names(), (std::vector<std::string>{"Ada", "Bo"})) << "given with the connection";

    Second().SetNickName("Bo the Bold");
    Exchange();
    EXPECT_EQ(names(), (std::vector<std::string>{"Ada", "Bo the Bold"}));

    for (const std::string& refused : {std::string("B"), std::string(26, 'b'), std::string("Bo\nBo"),
                                       std::string("Bo\u202eoB"), std::string("\xff\xfe")}) {
        Second().SetNickName(refused);
        Exchange();
        EXPECT_EQ(room->GetNickName(2), "Bo the Bold") << refused;
    }
    EXPECT_TRUE(Second().InRoom()) << "a refused name costs the player nothing more";
    EXPECT_EQ(room->GetNickName(3), "");
}

TEST_F(RoomsTest, JoinsByNameOnlyARoomThatTheLobbyWouldList) {
    ScriptedDuelist& host = Arrive("Host").Client;
    ScriptedDuelist& hidden = Arrive("Hermit").Client;
    ScriptedDuelist& guest = Arrive("Guest", 1900).Client;
    ScriptedDuelist& late = Arrive("Late").Client;
    ScriptedDuelist& ranked = Arrive("Ranked").Client;
    host.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    hidden.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    ranked.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom());
    Exchange();
    hidden.SetRoomVisible(false);
    Exchange();
    const std::string open = host.CurrentRoom()->Name;
    const std::string closed = hidden.CurrentRoom()->Name;

    // A ranked room is met by a search alone, so that nobody picks the opponent whose rating they take.
    for (const auto& [lobby, name] :
         {std::pair{RoomKeys::Lobby, std::string("duel-999")}, std::pair{"elsewhere", open},
          std::pair{RoomKeys::Lobby, closed}, std::pair{RoomKeys::Lobby, ranked.CurrentRoom()->Name}}) {
        SCOPED_TRACE(name);
        guest.JoinRoom(lobby, name);
        Exchange();
        EXPECT_FALSE(guest.InRoom());
    }
    EXPECT_EQ(guest.CountNoticed(RoomNotice::JoinFailed), 4);

    // Whatever the ratings, the one who picked the room from the list plays in it, and nobody after.
    guest.JoinRoom(RoomKeys::Lobby, open);
    late.JoinRoom(RoomKeys::Lobby, open);
    Exchange();
    EXPECT_EQ(guest.LocalActor(), 2);
    EXPECT_EQ(host.PlayerCount(), 2);
    EXPECT_FALSE(late.InRoom());
    host.LoadLevel(RoomKeys::DuelScene);
    Exchange();
    EXPECT_EQ(guest.CountHeard(Settled), 2);
}

TEST_F(RoomsTest, MakesNoRoomThatIsNeitherRankedNorFriendly) {
    ScriptedDuelist& trapper = Arrive("Trapper").Client;
    net::RoomOptions withoutPlugin = ScriptedDuelist::RankedRoom();
    withoutPlugin.Plugins.clear();
    net::RoomOptions friendlyWithRating = ScriptedDuelist::FriendlyRoom();
    friendlyWithRating.Properties[RoomKeys::Elo] = 1000;
    net::RoomOptions friendlyOfThree = ScriptedDuelist::FriendlyRoom();
    friendlyOfThree.MaxPlayers = 3;
    net::RoomOptions friendlyAdventure = ScriptedDuelist::FriendlyRoom();
    friendlyAdventure.Properties[RoomKeys::GameMode] = int(GameMode::Adventure);
    for (const net::RoomOptions& options : {withoutPlugin, friendlyWithRating, friendlyOfThree, friendlyAdventure}) {
        trapper.CreateRoom(RoomKeys::Lobby, options);
        Exchange();
    }
    EXPECT_EQ(trapper.CountNoticed(RoomNotice::CreateFailed), 4);
    EXPECT_FALSE(trapper.InRoom());
}

TEST_F(RoomsTest, AFriendlyDuelIsFoundByNameAloneAndMovesNothing) {
    m_First = &Arrive("Ada");
    m_Second = &Arrive("Bo", 1100);
    First().CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
    Exchange();
    Second().JoinRandomRoom(RoomKeys::Lobby, 2, "");
    Exchange();
    EXPECT_FALSE(Second().InRoom());

    Second().JoinRoom(RoomKeys::Lobby, First().CurrentRoom()->Name);
    Exchange();
    ASSERT_EQ(Second().LocalActor(), 2);
    EXPECT_FALSE(Second().CurrentRoom()->Properties.contains(RoomKeys::Elo));
    First().LoadLevel(RoomKeys::DuelScene);
    Exchange();
    ASSERT_EQ(Second().CountHeard(Settled), 2);
    First().Hit(ScriptedDuelist::HeroView(2), ScriptedDuelist::kHeroHP);
    First().SettleEnding();
    Second().SettleEnding();
    Exchange();
    First().Say(ConfirmResult, SceneView, {0});
    Second().Say(ConfirmResult, SceneView, {0});
    First().LeaveRoom();
    Exchange();
    EXPECT_EQ(Record(*m_First), (std::vector{1000, 0, 0, 0}));
    EXPECT_EQ(Record(*m_Second), (std::vector{1100, 0, 0, 0}));
}

TEST_F(RoomsTest, BothHearOneOrderWithTheTrueSendersAndIdentities) {
    StartDuel();
    const auto describe = [](const ScriptedDuelist& client) {
        std::vector<std::tuple<int, int, RoomValues>> heard;
        for (const net::RoomEvent& event : client.Events)
            heard.emplace_back(event.Code, event.Sender, event.Content);
        return heard;
    };
    EXPECT_EQ(describe(First()), describe(Second()));
    EXPECT_THAT(
        describe(First()),
        testing::IsSupersetOf({std::tuple(int(SetName), 2, RoomValues{2001, "Bo", true}),
                               std::tuple(int(SetPersonalData), 2,
                                          RoomValues{2001, 1100, "no such avatar", m_Second->Login.BackendId, true})}));
}

TEST_F(RoomsTest, RefusesWhatASenderMayNotSay) {
    StartDuel();
    const int mine = ScriptedDuelist::HeroView(2);
    const int theirs = ScriptedDuelist::HeroView(1);
    struct Attempt {
        const char* What;
        ScriptedDuelist& Sender;
        int Code;
        RoomValues Content;
    };
    const RoomValue cast = RealtimeEvents::EntityCast{.MainTargetId = 1, .SkillId = 1}.Write();
    const Attempt attempts[] = {
        {"ending the other's turn", Second(), int(SetTurn), {SceneView, 1, false}},
        {"a hit out of turn", Second(), int(IncHP), {theirs, -99, 0, 2, 0, false, false}},
        {"a heal out of turn", Second(), int(IncHP), {mine, 99, 0, 2, 0, false, true}},
        {"taking AP out of turn", Second(), int(SetAP), {theirs, 0, false}},
        {"a cast out of turn", Second(), int(SkillLaunched), {mine, cast, true}},
        {"a tile out of turn", Second(), int(UpdateHexData), {SceneView, "0,0", 9, false}},
        {"a result before the end", Second(), int(ConfirmResult), {SceneView, 1, false}},
        {"a report at no barrier", Second(), int(Settled), {SceneView, 1, false}},
        {"a second start", First(), int(StartMatch), {SceneView, 0, false}},
        {"a start by the guest", Second(), int(StartMatch), {SceneView, 0, false}},
        {"a hero counted by the guest", Second(), int(UpdateAlivePlayers), {SceneView, 2, false}},
        {"a second first turn", First(), int(SetFirstTurn), {SceneView, 0, false}},
        {"a new name", First(), int(SetName), {1001, "Zed", true}},
        {"the other's cast", First(), int(SkillLaunched), {mine, cast, false}},
        {"the other's walk", First(), int(SetPath), {mine, RoomValues{"0,0", "0,1"}, 2, false}},
        {"the other's maximum", First(), int(IncMaxHP), {mine, -99, false}},
        {"a hero as a summon", First(), int(UpdateSummon), {SceneView, 1, 1, true, false}},
        {"a death that the record does not know", Second(), int(SetDeath), {mine, 1, true}},
        {"another id for a hero", First(), int(SetId), {theirs, 7, true}},
        {"a hero that need not be killed", First(), int(SetMustKill), {theirs, false, true}},
        {"a hero as its own summon", First(), int(RegisterSummon), {theirs, 1, 1, 1, true}},
        {"a denied ownership", First(), int(IncAP), {theirs, 1, false}},
        {"a claimed ownership", First(), int(IncAP), {mine, 1, true}},
        {"a scene that is owned", First(), int(UpdateHexData), {SceneView, "0,0", 9, true}},
        {"a stat delta with a flag", First(), int(IncCritPer), {theirs, 0.5f, true}},
        {"a stats block that is short", First(), int(AddStats), {theirs, RoomBytes(51), true}},
        {"stats as numbers", First(), int(AddStats), {theirs, RoomValues(13, 0.0f), true}},
        {"a code that is never sent", First(), int(RefreshHex), {theirs, true}},
        {"a view that is not there", First(), int(IncAP), {1777, 1, false}},
        {"an unknown code", First(), 99, {theirs, true}},
        {"no content", First(), int(IncAP), {}},
        {"no flag", First(), int(IncAP), {theirs, 1}},
        {"a wrong type", First(), int(IncAP), {theirs, "many", true}},
        {"an absurd amount", First(), int(IncAP), {theirs, INT_MIN, true}},
    };
    const size_t heard = First().Events.size();
    for (const Attempt& attempt : attempts) {
        const int refused = attempt.Sender.CountNoticed(RoomNotice::Refused);
        attempt.Sender.RaiseEvent(attempt.Code, attempt.Content);
        Exchange();
        EXPECT_EQ(attempt.Sender.CountNoticed(RoomNotice::Refused), refused + 1) << attempt.What;
    }
    EXPECT_EQ(First().Events.size(), heard);

    // Nor may it make objects or move the clock out of turn, or keep a hit from its own copy.
    const size_t noticed = First().Notices.size();
    Second().Instantiate("slime", {"1,1", 10});
    Second().SetRoomProperties({{RoomKeys::TurnStart, 0}, {RoomKeys::TurnId, 1}});
    Second().LoadLevel(RoomKeys::DuelScene);
    First().RaiseEvent(int(IncHP), {mine, -100, 0, 1, 0, false, false}, net::Receivers::Others);
    Exchange();
    EXPECT_EQ(First().Notices.size(), noticed);
    EXPECT_EQ(Second().Events.size(), heard);
}

TEST_F(RoomsTest, AFloodIsCutOffButTheTurnCanStillEnd) {
    StartDuel();
    for (int i = 0; i < 5000; ++i)
        First().Say(IncAP, ScriptedDuelist::HeroView(1), {1});
    First().EndTurn();
    Exchange();
    EXPECT_LT(Second().CountHeard(IncAP), 4000);
    EXPECT_EQ(Second().CountHeard(Settled), 4);
}

TEST_F(RoomsTest, TheRecordDecidesWhateverTheLoserClaims) {
    StartDuel();
    First().Hit(ScriptedDuelist::HeroView(2), ScriptedDuelist::kHeroHP);
    First().SettleEnding();
    Second().SettleEnding();
    Exchange();
    Second().Say(ConfirmResult, SceneView, {1});
    First().LeaveRoom();
    Exchange();
    Second().Disconnect();
    Exchange();
    ExpectFirstWon();
}

TEST_F(RoomsTest, TheSameTwoSettleAFewDuelsADayAndBothAreToldWhenTheRestSettleNothing) {
    for (int duel = 1; duel <= 4; ++duel) {
        StartDuel();
        for (const ScriptedDuelist* seat : {&First(), &Second()})
            EXPECT_EQ(seat->CurrentRoom()->Properties.contains(RoomKeys::Unrated), duel == 4) << duel;
        First().Hit(ScriptedDuelist::HeroView(2), ScriptedDuelist::kHeroHP);
        First().SettleEnding();
        Second().SettleEnding();
        Exchange();
        EXPECT_EQ(Record(*m_First)[1], std::min(duel, 3)) << duel;
    }
}

TEST_F(RoomsTest, AWinnerWhoLeavesRightAfterTheBlowHasStillWon) {
    StartDuel();
    First().Hit(ScriptedDuelist::HeroView(2), ScriptedDuelist::kHeroHP);
    First().Disconnect();
    Exchange();
    ExpectFirstWon();
}

TEST_F(RoomsTest, TwoDeathsInOneExchangeAreADrawThatIsPaid) {
    StartDuel();
    for (const int actor : {2, 1})
        First().Hit(ScriptedDuelist::HeroView(actor), ScriptedDuelist::kHeroHP);
    First().SettleEnding();
    Second().SettleEnding();
    Exchange();
    EXPECT_EQ(Record(*m_First), (std::vector{1000, 0, 0, 200}));
    EXPECT_EQ(Record(*m_Second), (std::vector{1100, 0, 0, 200}));
}

TEST_F(RoomsTest, LeavingBeforeTheStartCostsNothing) {
    Meet();
    Pass(server::PvpPlugin::kTimeToPrepare + 1s);
    EXPECT_FALSE(Second().IsConnected());
    EXPECT_EQ(Record(*m_First), (std::vector{1000, 0, 0, 0}));
}

TEST_F(RoomsTest, WhoeverFallsSilentLoses) {
    StartDuel();
    const auto frozen = std::move(m_Guests.back());
    m_Guests.pop_back();
    Pass(net::kRoomSilenceLimit);
    EXPECT_EQ(First().PlayerCount(), 2);
    Pass(1s);
    EXPECT_EQ(First().PlayerCount(), 1);
    ExpectFirstWon();
}

TEST_F(RoomsTest, WhoeverNeverEndsTheirTurnLoses) {
    StartDuel();
    Pass(kTurn + server::PvpPlugin::kGrace);
    EXPECT_TRUE(First().InRoom());
    Pass(1s);
    EXPECT_FALSE(First().IsConnected());
    Pass(kTurn * 2);
    EXPECT_TRUE(Second().InRoom());
    ExpectSecondWon();
}

TEST_F(RoomsTest, WhoeverHoldsUpATurnChangeLoses) {
    StartDuel();
    Second().Settles = false;
    First().EndTurn();
    Pass(server::PvpPlugin::kGrace + 2s);
    EXPECT_TRUE(First().InRoom());
    ExpectFirstWon();
}

TEST_F(RoomsTest, ASummonTakesItsTurnAndTheMasterEndsItWhenItDies) {
    StartDuel();
    First().EndTurn();
    Exchange();
    const int summon = Second().Instantiate("slime", {"1,1", 10});
    // It is listed as the summon of its owner's fighter, and of nobody else's.
    Second().Say(RegisterSummon, summon, {106, 1, summon});
    Second().Say(RegisterSummon, summon, {106, 2, summon});
    Exchange();
    EXPECT_EQ(Second().CountNoticed(RoomNotice::Refused), 1);
    EXPECT_EQ(First().CountHeard(RegisterSummon), 1);
    Second().EndTurn();
    Exchange();
    First().EndTurn();
    Exchange();
    EXPECT_EQ(First().CountNoticed(RoomNotice::Refused), 1);

    // Killing it at the last moment does not make the master the one who stalls.
    Pass(kTurn + server::PvpPlugin::kGrace - 1s);
    Second().Hit(summon, 10);
    Pass(3s);
    First().EndTurn();
    Exchange();
    First().Hit(ScriptedDuelist::HeroView(2), 1);
    Exchange();
    EXPECT_EQ(First().CountNoticed(RoomNotice::Refused), 1);
    EXPECT_EQ(Second().CountHeard(IncHP), 2);
}

} // namespace
