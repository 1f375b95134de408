/*
 * Plays whole online duels between the real game and a scripted opponent and checks that both
 * sides agree on turns, rounds, hits, deaths, summons and the final record. DuelTest logs both in,
 * lets them meet in a room and loads the duel; its subclasses change only how they meet and who
 * loads. Tests speak for the opponent through m_Rival, act for the player through the match's own
 * objects, and let events travel by running frames. An action of this client holds the turn until
 * its own event has come back from the room, so many tests end by checking that no action is left
 * over.
 */
#include "ai/control/AIController.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataType.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "drive/ScriptedDuelist.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Markup.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "foundation/transitions/UITransition.h"
#include "hero/companions/CompanionData.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "match/timing/MatchTimeScale.h"
#include "match/timing/TurnDuration.h"
#include "multiplayer/Stranger.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/fighters/N_SkillLauncher.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchManager.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/match/N_PlayerConnection.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "server/frame/Context.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerData.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "skills/ScriptableSkill.h"
#include "skills/SkillCatalog.h"
#include "skills/effects/SkillCues.h"
#include "skills/launch/ISkillLauncher.h"
#include "support/SessionTest.h"

#include <random>

namespace {

using enum RealtimeEvent;
using RealtimeEvents::SceneView;

// Actor numbers follow the order of entering the room, so these two hold where the rival creates
// it. DuelAsMasterTest turns the order round and asks both sides for their numbers instead.
constexpr int kRival = 1;
constexpr int kMe = 2;
const int kRivalView = ScriptedDuelist::HeroView(kRival);
const int kMyView = ScriptedDuelist::HeroView(kMe);

/// Content of the right shape, made of values that name real things and unreal ones.
class Babble {
public:
    // A fixed seed gives the same babble on each run. The engine's raw numbers are used with a
    // remainder, since the standard fixes the output of mt19937 but not that of its distributions.
    explicit Babble(unsigned seed) : m_Dice(seed) {}

    // TakeOneShape cuts one shape off the front of the view, and the loop ends when the view is
    // empty. The shape "is" therefore gives two items, a whole number and a text.
    RoomValues Items(std::string_view shape) {
        RoomValues items;
        while (!shape.empty())
            items.push_back(One(TakeOneShape(shape)));
        return items;
    }

    // Gives 0 to count - 1, so count must be above zero.
    size_t Below(size_t count) { return m_Dice() % count; }

    template <typename T, size_t N>
    T Pick(const T (&pool)[N]) {
        return pool[Below(N)];
    }

private:
    // One letter stands for one plain value, a star for a list of the shape behind it, and
    // anything else for a group whose first and last characters are its brackets. For "*(is)" the
    // star passes "(is)" on, and the default case strips it to "is" and lets Items fill it, so the
    // result is a list of pairs.
    RoomValue One(std::string_view shape) {
        static constexpr int kInts[] = {-100, -1, 0, 1, 2, 3, 5, 9, 77, 106, 4242, 100'000, kRival, kMe, 1777};
        static constexpr float kFloats[] = {0, 0.5f, -3, 90'000};
        static constexpr const char* kTexts[] = {"0,0", "1,1", "3,3", "2,2", "nowhere", "", "1", "2", "77", "<b>x"};
        switch (shape.front()) {
        case 'b':
            return m_Dice() % 2 == 0;
        case 'i':
            return Pick(kInts);
        case 'f':
            return Pick(kFloats);
        case 's':
            return Pick(kTexts);
        case 'x': {
            // A stats block, or bytes that are not one.
            RoomBytes bytes(Below(3) > 0 ? RealtimeEvents::StatsBlockBytes : Below(60));
            std::ranges::generate(bytes, [this] { return static_cast<std::uint8_t>(m_Dice()); });
            return bytes;
        }
        case '*': {
            RoomValues list;
            // The remainder is 0 to 3, so empty lists turn up as well.
            for (unsigned i = m_Dice() % 4; i > 0; --i)
                list.push_back(One(shape.substr(1)));
            return list;
        }
        default:
            return Items(shape.substr(1, shape.size() - 2));
        }
    }

    std::mt19937 m_Dice;
};

/// The whole game, with its screens, as the second player of a duel against a scripted master.
class DuelTest : public SessionScreenTest, public Tracked {
protected:
    // The order matters. The rival must be pumped before anything is expected of it, both must be
    // connected before Meet, and both must be in the room before Load takes them to the duel.
    // SetUp returns as soon as the scene is reached, when the match has not started yet.
    void SetUp() override {
        LogInWithAllManagers();
        // A name full of markup, which must not reach the fighter's name on this side.
        m_Rival.ClaimedName = "<size=900><color=red>Boo";
        m_Rival.SetAuthValues(LogInStranger());
        m_Rival.Connect(BackendLink::Current().Transport());
        // The rival receives and sends at the end of a frame, so nothing it says travels while the
        // test merely runs on. A test has to step or wait, or call Flush itself.
        Engine::Current().OnFrameEnd.Subscribe(this, [this] {
            m_Rival.Pump();
            m_Rival.Flush();
        });
        RealtimeClient& client = RealtimeClient::Current();
        client.Connect();
        WaitSeconds(0.1f);
        Meet(client);
        WaitSeconds(0.1f);
        Load(client);
        ASSERT_TRUE(ReachScene(RoomKeys::DuelScene));
    }

    // Whoever enters first becomes actor 1 and the room's master. The wait lets the room come into
    // being before the client looks for one to join.
    virtual void Meet(RealtimeClient& client) {
        m_Rival.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom());
        WaitSeconds(0.1f);
        client.JoinRandomRoom(RoomKeys::Lobby, 2, "");
    }

    /// The room's master loads the duel for both.
    virtual void Load(RealtimeClient&) { m_Rival.LoadLevel(RoomKeys::DuelScene); }

    // The rival's connection must not outlive the server.
    void TearDown() override { m_Rival.Disconnect(); }

    bool ReachScene(std::string_view name, float seconds = 10) {
        return StepUntil([name] { return Scenes::ActiveName() == name; }, seconds);
    }

    // A turn counts as reached once the change to it is over as well, so a test can act at once.
    // The seconds limit the wait, and false means that the turn did not come in time.
    bool ReachTurnOf(int id, float seconds = 10) {
        return StepUntil([id] { return Match().IsTurnOf(id) && !Match().IsTurnChanging(); }, seconds);
    }

    // Starts from the rival's turn, or from a state that leads to it, and ends with the player to
    // move and the events of the change settled. A failed ASSERT leaves this helper but not the
    // test that called it.
    void TakeMyTurn() {
        ASSERT_TRUE(ReachTurnOf(kRival));
        m_Rival.EndTurn();
        ASSERT_TRUE(ReachTurnOf(kMe));
        Land();
    }

    // Long enough for an event to go to the room and come back, so what was raised before it has
    // taken effect after it.
    void Land() { WaitSeconds(0.2f); }

    // Looked up at each call, because scenes come and go during a test. The result is dereferenced
    // at once, so a match must be loaded.
    static MatchState& Match() { return *Find<MatchState>(); }
    static IEntity& Fighter(int id) { return *Match().GetEntity(id); }

    /// Wins, losses and tokens.
    std::vector<int> StoredRecord() {
        // A statistic that is not stored yet counts as zero. Tokens are counted from the veteran's
        // starting balance, so {1, 0, 10} means one win, no loss and ten tokens more than at
        // login.
        const nlohmann::json stored = Stored();
        return {stored["Statistics"].value("PvP_Wins", 0), stored["Statistics"].value("PvP_Losses", 0),
                stored["Currencies"]["TK"].get<int>() - VeteranAccount()["Currencies"]["TK"].get<int>()};
    }

    void ExpectEndScreen(MatchResult result, std::vector<int> record) {
        // Up to 40 seconds are allowed because the result is confirmed before the end scene opens.
        // The record is read only after that.
        ASSERT_TRUE(ReachScene(RankedScenes::MatchEnd, 40));
        EXPECT_EQ(RankedMatchData::GetPreviousMatchResult(), result);
        EXPECT_EQ(StoredRecord(), record);
    }

    /// A duel left before it started ends by the way back to the menu, with nothing recorded.
    void ExpectUnstartedLeave(const std::function<void()>& leave) {
        // Meant to be the first thing a test does, as the match starts by itself soon after SetUp.
        ASSERT_FALSE(Match().IsMatchStarted());
        const int rating = Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic);
        const Log::Recorder log;
        std::vector<int> fades;
        // Subscribed before leaving, since the fade in question comes on the way to the menu. The
        // two expectations further down tell the way out before the start from the way out of a
        // running match.
        Find<UITransition>()->OnTransitionFinished.Subscribe(this, [&](int id) { fades.push_back(id); });
        leave();
        ASSERT_TRUE(ReachScene(SceneNames::MainMenu));
        EXPECT_EQ(StoredRecord(), (std::vector{0, 0, 0}));
        EXPECT_EQ(Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic), rating);
        EXPECT_EQ(RankedMatchData::GetPreviousMatchResult(), MatchResult::Unkown);
        EXPECT_EQ(LocalPlayerStats::GetStatsString(), "Kills: 0\nPvP Wins: 0\nPvp Defeats: 0\n");
        EXPECT_THAT(fades, testing::Contains(TransitionID::QuitBeforeStartTransitionID));
        EXPECT_THAT(fades, testing::Not(testing::Contains(TransitionID::QuitTransitionID)));
        EXPECT_THAT(log.Lines(), testing::Contains("[MatchFinish] Match Did not start yet, not setting result"));
        EXPECT_FALSE(RealtimeClient::Current().InRoom());
        EXPECT_EQ(SceneLoader::PreviousSceneName(), RoomKeys::DuelScene) << "the menu knows where the player was";
    }

    // The rival reads the same clock as the engine, so the times it reports can be compared with
    // the game's.
    ScriptedDuelist m_Rival{[] { return Time::UtcNow().time_since_epoch(); }};
};

TEST_F(DuelTest, AnOpponentWhoQuitsLosesAndThePlayerIsToldAndPaidOnce) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    EXPECT_THAT(Fighter(kRival).GetName(), testing::Not(testing::HasSubstr("<")));
    EXPECT_EQ(RankedMatchData::GetOpponentElo(), 1000);
    std::vector<int> leavers;
    // Collects the leavers in a list rather than a flag, so a second report of the same departure
    // would fail the test.
    Find<N_MatchManager>()->OnPlayerLeftActiveMatch.Subscribe(this, [&](int actor) { leavers.push_back(actor); });
    m_Rival.Disconnect();
    Drive("until \"Opponent Disconnected\"\nuntil \"Confirming Result\"");
    EXPECT_EQ(leavers, std::vector{kRival});
    ExpectEndScreen(MatchResult::Win, {1, 0, 10});
}

/// The same, in a room that the rival opened for a friend, who picks it by name.
class FriendlyDuelTest : public DuelTest {
    void Meet(RealtimeClient& client) override {
        m_Rival.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::FriendlyRoom());
        WaitSeconds(0.1f);
        // The room's name is known to the rival only once the room exists, hence the wait before
        // it is read.
        client.JoinRoom(RoomKeys::Lobby, m_Rival.CurrentRoom()->Name);
    }
};

TEST_F(FriendlyDuelTest, AWinMovesNoRatingAndTheEndScreenSaysSo) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    m_Rival.Disconnect();
    // The same departure pays {1, 0, 10} in a ranked room; here neither a win nor a token may be
    // stored.
    ExpectEndScreen(MatchResult::Win, {0, 0, 0});
    EXPECT_EQ(Stored()["Statistics"]["Elo_Score"], 1000);
    EXPECT_EQ(Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic), 1000);
    EXPECT_EQ(Stored()["Statistics"]["Experience"], VeteranAccount()["Statistics"]["Experience"]);
    Drive("until \"Friendly (Classic)\"\nuntil \"A friendly duel: no rating is won or lost\"");
    EXPECT_FALSE(Sees("\"+0\"")) << "no tokens are shown as won";
}

/// The same, with this client as the room's master and the first player.
class DuelAsMasterTest : public DuelTest {
protected:
    // A member is built before SetUp runs, so the log already records while the room is made and
    // the players are registered. A recorder made in the test body would miss those lines.
    const Log::Recorder m_Log;

private:
    // Private here but still called, since SetUp in the base class reaches it as a virtual method.
    void Meet(RealtimeClient& client) override {
        client.CreateRoom(RoomKeys::Lobby, ScriptedDuelist::RankedRoom());
        WaitSeconds(0.1f);
        m_Rival.JoinRandomRoom(RoomKeys::Lobby, 2, "");
    }

    void Load(RealtimeClient& client) override { client.LoadLevel(RoomKeys::DuelScene); }
};

TEST_F(DuelAsMasterTest, TheMasterOpensTheDuelAndTellsOfANewRoundOnceItsFirstTurnIsTold) {
    const int me = RealtimeClient::Current().LocalActor();
    const int rival = m_Rival.LocalActor();
    ASSERT_TRUE(ReachTurnOf(me));
    EXPECT_EQ(Match().AliveEntityIds(), (std::vector{me, rival})) << "the first player goes first";
    EXPECT_THAT(m_Log.Lines(),
                testing::IsSupersetOf({fmt::format("[N_MatchState] (MasterClient) RegisterPlayer: {}", me),
                                       fmt::format("[N_MatchState] (MasterClient) RegisterPlayer: {}", rival)}));
    const int round = Match().Round();
    // My turn passes to the rival and back to me. That is one full circle of the two fighters, so
    // the round goes up by one.
    Match().SetNextTurn();
    ASSERT_TRUE(ReachTurnOf(rival));
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(me));
    ASSERT_EQ(Match().Round(), round + 1);
    Land();
    std::vector<int> told;
    // Picks two kinds of event out of what the rival received and keeps their order. Each may
    // appear once, the turn before the round.
    for (const net::RoomEvent& event : m_Rival.Events) {
        if (event.Code == int(NewTurnStarted) || event.Code == int(NewRoundStarted))
            told.push_back(event.Code);
    }
    EXPECT_EQ(told, (std::vector{int(NewTurnStarted), int(NewRoundStarted)}));
}

TEST_F(DuelTest, TheOpponentCanBeReportedOnceFromTheEndScreen) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    m_Rival.Disconnect();
    ASSERT_TRUE(ReachScene(RankedScenes::MatchEnd, 40));
    Drive("tap reportPlayer\nuntil gone reportPlayer");
    // The report is written out before the table is read; otherwise the query could come too early
    // and find nothing.
    SaveEverything();

    std::vector<std::string> reports;
    OnServer([&](server::Context& context) {
        for (const server::Row& row :
             context.Sql().Query("SELECT body FROM player_events WHERE player_id = ? AND name = 'player_reported'",
                                 Find<BackendAuthentication>()->GetPlayerId()))
            reports.push_back(row[0].Text());
    });
    // The report names the rival by its login name and not by the ClaimedName it gave itself in
    // SetUp.
    const nlohmann::json report{{"EventDetails", m_Rival.GetAuthValues().Username}};
    EXPECT_EQ(reports, std::vector{report.dump()});
}

TEST_F(DuelTest, AnOpponentWhoLeavesBeforeTheStartSendsThePlayerBackWithNothing) {
    ExpectUnstartedLeave([this] { m_Rival.Disconnect(); });
}

TEST_F(DuelTest, GivingUpBeforeTheStartSendsThePlayerBackWithNothing) {
    ExpectUnstartedLeave([] { Find<MatchManager>()->Exit(); });
}

TEST_F(DuelTest, GivingUpIsALoss) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    // Leaving after the first turn has begun costs the match: one loss and the loser's 2 tokens,
    // against nothing at all before the start.
    Find<MatchManager>()->Exit();
    ExpectEndScreen(MatchResult::Lose, {0, 1, 2});
    Land();
    EXPECT_TRUE(EventFeed::TakeQueuedMessages().empty());
}

TEST_F(DuelTest, AWinIsNewsInWhichANameIsNotMarkUp) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const std::string name = "<color=red>Boo";
    // Written over the name that the match had stored, so that raw markup reaches the news.
    RankedMatchData::SaveOpponentName(name);
    m_Rival.Disconnect();
    ASSERT_TRUE(ReachScene(RankedScenes::MatchEnd));
    Land();

    const std::deque<RealtimeEventMessage> news = EventFeed::TakeQueuedMessages();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].Rarity, Rarity::Heroic);
    // The colour tags around the names belong to the message and stay as they are. Only the
    // opponent's name is escaped, so its own tag shows as text.
    EXPECT_EQ(news[0].Message, "<color=green>" + Find<PlayerData>()->PlayerName() + "</color> defeated <color=red>" +
                                   Markup::Escape(name) + "</color>");
}

TEST_F(DuelTest, ALostConnectionLeadsToTheMenuAndCostsTheMatchOnce) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    RealtimeClient::Current().Disconnect();
    // The two extra seconds give a second loss time to be counted, if there were one. The record
    // must still be a single loss with its 2 tokens.
    Drive("until scene MainMenu\nuntil \"You Disconnected\"\nwait 2");
    EXPECT_EQ(StoredRecord(), (std::vector{0, 1, 2}));
}

TEST_F(DuelTest, ABeatenOpponentWhoAdmitsNothingStillLoses) {
    // However many hit points it has come to, a removal takes them all.
    ASSERT_TRUE(ReachTurnOf(kRival));
    // The rival raises its own maximum on its own turn, before the player's turn begins.
    m_Rival.Say(IncMaxHP, kRivalView, {5000});
    TakeMyTurn();
    ASSERT_EQ(Fighter(kRival).GetHitpoints()->GetMax(), ScriptedDuelist::kHeroHP + 5000);
    // The rival never answers with a SetDeath of its own, and the win must be recorded all the
    // same.
    Fighter(kRival).GetHitpoints()->RemoveFromMatch(false, false);
    ExpectEndScreen(MatchResult::Win, {1, 0, 10});
}

TEST_F(DuelTest, TheTimerEndsTheTurnAndIgnoresAStampFromTheOpponent) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    // The rival stamps its own turn as begun 40,000 milliseconds ago, which is taken at the
    // timer's next update.
    m_Rival.SetRoomProperties({{RoomKeys::TurnStart, m_Rival.ServerTimestamp() - 40'000}, {RoomKeys::TurnId, kRival}});
    WaitSeconds(0.1f);
    EXPECT_EQ(Find<TurnDuration>()->GetSecondsRemaining(), 45) << "the first update comes half a second into the turn";
    WaitSeconds(0.5f);
    // 40 seconds from the stamp and 0.6 from the two waits are gone, so about 4.4 of the 45 are
    // left.
    EXPECT_NEAR(Find<TurnDuration>()->GetSecondsRemaining(), 45 - 40.6, 0.3);

    m_Rival.EndTurn();
    // A stamp of 0 for my turn, sent by the rival, must not count. The turn is still mine 44
    // seconds later and ends within the next two, as 45 seconds from its true start would have it.
    m_Rival.SetRoomProperties({{RoomKeys::TurnStart, 0}, {RoomKeys::TurnId, kMe}});
    ASSERT_TRUE(ReachTurnOf(kMe));
    EXPECT_FALSE(ReachTurnOf(kRival, 44));
    EXPECT_TRUE(ReachTurnOf(kRival, 2));
}

TEST_F(DuelTest, SenseThatOnlyTheGameCanCheckIsPassedOver) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const std::string myHex = Fighter(kMe).GetHexId();
    const RoomValues ghosts{"77", "9,9", ""};
    const auto cast = [](int target, int skill) {
        // The constructor with a count makes a list of one item that is itself a list. Braces
        // around a single list could be read as a copy of that list, without the outer level.
        return RoomValues(1,
                          RealtimeEvents::EntityCast{
                              .MainTargetId = target, .SkillId = skill, .TargetIds = {77, -1}, .Round = Match().Round()}
                              .Write());
    };
    // Each row has a shape that the room lets through, but most name a tile, skill, status or
    // fighter that does not exist. A few are sound, such as the Poison and the kind 9 for tile
    // 2,2, so that the checks below can tell events passed over from events not received.
    const std::tuple<RealtimeEvent, int, RoomValues> events[] = {
        {SetHex, kMyView, {"99,99"}},
        {SetHexStats, kRivalView, {"nowhere", "99,99"}},
        {SetPath, kRivalView, {RoomValues{"1,0", "nowhere"}, 3}},
        {SetPath, kRivalView, {RoomValues(), 3}},
        {SetPathSingle, kRivalView, {"nowhere", 3}},
        {SetTargetPosition, kMyView, {RoomValues{0.0f, 0.0f}, 77}},
        {HexEffect, kRivalView, {"nowhere"}},
        {UpdateHexData, SceneView, {"1,1", 2}},
        {UpdateHexData, SceneView, {"1,1", 4242}},
        {UpdateHexDataAll, SceneView, RoomValues(1, RoomValues{RoomValues{"nowhere", 1}, RoomValues{"2,2", 9}})},
        {SkillLaunched, kRivalView, cast(kMe, 4242)},
        {SkillLaunched, kRivalView, cast(77, 1)},
        {HexSkillLaunched, kRivalView, {"nowhere", 106, ghosts, true}},
        {HexSkillLaunched, kRivalView, {"2", 1, ghosts, true}},
        {StatusApplied, kMyView, {4242}},
        {StatusApplied, kMyView, {StatusType::Poison}},
        {StatusStacksRemoved, kMyView, {StatusType::Poison, -50}},
        {AddStats, kRivalView, {RoomBytes(RealtimeEvents::StatsBlockBytes, 0xff)}},
        {IncHP, kRivalView, {-1, 77, 4242, 0, false}},
        {SetSkin, kRivalView, {-1, 4242, 4242}},
        {SetEquipment,
         kRivalView,
         {RoomValues{RoomValues{4242, RoomValues()}, RoomValues{2101, RoomValues{-7, 4242}}}, RoomValues{0, 77},
          RoomValues{1, 77}}},
        {SetOrbs, kRivalView, RoomValues(1, RoomValues{4242})},
        {SetPet, kRivalView, {1, -7}},
        // From the scene's view 55 is the new round, whose number only the room audits.
        {NewRoundStarted, SceneView, {kMe}},
    };
    // Sent in the order of the table, and that order is relied on: tile 1,1 first becomes kind 2
    // and then the unknown 4242, which must end as plain ground and not stay at 2.
    for (const auto& [code, view, items] : events)
        m_Rival.Say(code, view, items);
    // Placed on a tile that does not exist, the summon still joins the match and later has a turn,
    // which the rival must end for it.
    const int ghost = m_Rival.Instantiate("hero", {"nowhere", 5});
    m_Rival.Say(UpdateSummon, SceneView, {ghost, kRival, true});
    Land();

    // None of this was stopped by the room, so what follows shows how the client itself deals with
    // it.
    EXPECT_EQ(m_Rival.CountNoticed(net::RoomNotice::Refused), 0);
    EXPECT_EQ(Fighter(kMe).GetHexId(), myHex);
    EXPECT_EQ(Find<HexMapCreator>()->GetHex("1,1")->Data().Id, HexDataTypes::BaseHexId)
        << "a kind that this client lacks is its ground";
    EXPECT_EQ(Find<HexMapCreator>()->GetHex("2,2")->Data().Id, 9);
    ASSERT_EQ(Fighter(kMe).GetStatuses()->GetStatusesData().size(), 1u);
    // Taking away -50 stacks must not add any, so the one stack applied stays one.
    EXPECT_EQ(Fighter(kMe).GetStatuses()->GetStatusData(StatusType::Poison)->GetStacks(), 1);
    EXPECT_EQ(Fighter(kRival).GetMaxAP(), 100);
    // The loss of 1 counts although the event also names things that do not exist.
    EXPECT_EQ(Fighter(kRival).GetHitpoints()->GetCurrent(), ScriptedDuelist::kHeroHP - 1);
    EXPECT_EQ(Fighter(kRival).Get<EntityEquipment>()->EquipmentData.at(0).Tier, 3);

    // The turn now goes right round, from the rival to the ghost, to the player and back. A hold
    // left behind by any of the events above would stop it here.
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(ghost));
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(kMe));
    Drive("tap endTurn");
    EXPECT_TRUE(ReachTurnOf(kRival));
}

TEST_F(DuelTest, OwnEventsHoldTheTurnUntilTheirOwnEchoWhateverBecomesOfThem) {
    TakeMyTurn();
    // Notes, at the moment the rival's event arrives, whether the player's own two kinds of action
    // are still pending.
    std::vector<bool> heldWhileTheRivalSpoke;
    RealtimeClient::Current().OnEvent.Subscribe(this, [&](const net::RoomEvent& event) {
        if (event.Sender == kRival && event.Code == int(IncAP))
            heldWhileTheRivalSpoke.push_back(Match().HasActions(SyncedAction::HexUpdate) &&
                                             Match().HasActions(SyncedAction::AbilityLaunch));
    });
    m_Rival.Say(IncAP, kRivalView, {0});
    // Flushed at once, so that the rival's event is ahead of those raised below and comes back
    // before their echoes. Without that the check would see the holds already gone.
    m_Rival.Flush();

    // The room passes each on, and each comes to nothing here.
    const std::string myHex = Fighter(kMe).GetHexId();
    NetworkView& hero = *Fighter(kMe).Get<NetworkView>();
    // A hold begins with the raising of the event and must end with its echo, even when the echo
    // names a tile, target or skill that is not there and so changes nothing.
    DuelRoom::SceneView().Raise(UpdateHexData, {"nowhere", 1});
    hero.Raise(SetHex, {"99,99"});
    const auto cast = [](int target, int skill) {
        return RoomValues(
            1, RealtimeEvents::EntityCast{.MainTargetId = target, .SkillId = skill, .Round = Match().Round()}.Write());
    };
    hero.Raise(SkillLaunched, cast(77, 1));
    hero.Raise(HexSkillLaunched, {"nowhere", 106, RoomValues(), false});
    hero.Raise(SkillLaunched, cast(kRival, 4242));
    // Sent after the bad move to 99,99, so the hero's own tile must still be marked as taken at
    // the end.
    hero.Raise(SetHex, {myHex});
    // Nor is the hold of a fighter that is gone before its events are back left behind.
    const Ref<IEntity> summon = Find<EntitySpawner>()->SpawnSummon(EntityTemplates::Instance().Get("slime"),
                                                                   *Find<HexMapCreator>()->GetHex("3,3"), 1, kMe, 1);
    summon->IncreaseAP(1);
    // Destroyed before the echo of its change of action points is back. The two checks after this
    // show the holds still standing, and the one after Land shows that they go without the summon.
    summon->Object().Destroy();
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntityAPUpdate));
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntitySetHex));
    Land();

    EXPECT_EQ(heldWhileTheRivalSpoke, std::vector{true});
    EXPECT_EQ(m_Rival.CountNoticed(net::RoomNotice::Refused), 0);
    EXPECT_TRUE(Match().AreActionsEmpty());
    EXPECT_EQ(Fighter(kMe).GetHexId(), myHex);
    EXPECT_TRUE(Find<HexMapCreator>()->GetHex(myHex)->IsManned);
}

TEST_F(DuelTest, EachHeroKeepsItsOwnersIdAndTeamAndSkillsAndTellsOfANewMaximumWithTheOldOne) {
    TakeMyTurn();
    IEntity& rival = Fighter(kRival);
    IEntity& me = Fighter(kMe);
    // The team is the actor number less one: the rival is 1 and in team 0, the player is 2 and in
    // team 1.
    EXPECT_EQ(std::pair(rival.GetId(), rival.GetTeamID()), std::pair(kRival, kRival - 1));
    EXPECT_EQ(me.GetTeamID(), kMe - 1);
    EXPECT_EQ(rival.Object().Name(), "RemoteObject_Enemy");
    EXPECT_EQ(me.Object().Name(), "LocalObject_Self");
    EXPECT_EQ(rival.Object().Layer(), GameConfigurations::EnemyLayer);
    EXPECT_EQ(me.Object().Layer(), GameConfigurations::SelfLayer);
    EXPECT_TRUE(rival.GetSkills().empty());
    EXPECT_TRUE(rival.GetCompanions().empty());
    EXPECT_FALSE(me.GetSkills().empty());

    const Log::Recorder log;
    // An online hero's identity comes from its owner, so these three setters change nothing and
    // leave a warning in the log.
    rival.SetTeam(kMe - 1);
    rival.SetId(7);
    const bool mustKill = rival.MustKill();
    rival.SetMustKill(!mustKill);
    EXPECT_EQ(std::pair(rival.GetId(), rival.GetTeamID()), std::pair(kRival, kRival - 1));
    EXPECT_EQ(rival.MustKill(), mustKill);
    for (const char* warning : {"[N_Player] SetTeam is not implemented!", "[N_Player] Not implemented SetId",
                                "[N_Player] SetMustSkill not implemented"})
        EXPECT_THAT(log.Lines(), testing::Contains(warning));

    // A new maximum comes back with the old maximum beside it, whatever was left of the points.
    std::vector<std::pair<int, int>> changes;
    me.OnAPChanged.Subscribe(this,
                             [&](IEntity&, int previous, int current) { changes.emplace_back(previous, current); });
    me.IncreaseAP(-40);
    Land();
    me.IncreaseMaxAP(20);
    Land();
    const int full = me.GetMaxAP();
    // With an old maximum of 100 the pairs are (100, 60) for the loss of 40 and (100, 120) for the
    // raise by 20. The second pair starts from the old maximum and not from the 60 points that
    // were left.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(full - 20, full - 60), std::pair(full - 20, full)));

    // And the refill of a higher maximum of hit points is told before the maximum.
    IEntityHitpoints& hitpoints = *me.GetHitpoints();
    std::vector<std::string> told;
    hitpoints.OnHPChanged.Subscribe(
        this, [&](const HpUpdateData& update) { told.push_back(fmt::format("hp {}", update.Current)); });
    hitpoints.OnMaxHPChanged.Subscribe(this, [&](int max) { told.push_back(fmt::format("max {}", max)); });
    const int maxHP = hitpoints.GetMax();
    hitpoints.IncreaseMaxHP(20);
    Land();
    // Both figures are the new maximum, because raising it also fills the points up. A listener to
    // the first event thus hears the new points before it is told the new limit.
    EXPECT_THAT(told, testing::ElementsAre(fmt::format("hp {}", maxHP + 20), fmt::format("max {}", maxHP + 20)));
    EXPECT_TRUE(Match().AreActionsEmpty());
}

TEST_F(DuelTest, ASummonTellsOfANewMaximumWithTheOldOneAndLeavesWithTheMatch) {
    TakeMyTurn();
    const Ref<IEntity> summon = Find<EntitySpawner>()->SpawnSummon(EntityTemplates::Instance().Get("slime"),
                                                                   *Find<HexMapCreator>()->GetHex("3,3"), 1, kMe, 1);
    Land();
    std::vector<std::pair<int, int>> changes;
    summon->OnAPChanged.Subscribe(
        this, [&](IEntity&, int previous, int current) { changes.emplace_back(previous, current); });
    summon->IncreaseAP(-1);
    Land();
    summon->IncreaseMaxAP(20);
    Land();
    const int full = summon->GetMaxAP();
    // With an old maximum of 100 this would be (100, 99) and then (100, 120): here too the second
    // change starts from the old maximum and not from the 99 that were left.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(full - 20, full - 21), std::pair(full - 20, full)));

    Find<MatchManager>()->Exit();
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchOver(); }));
    // The summon's object is given two frames to go, after which the reference must test as empty.
    Step(2);
    EXPECT_FALSE(summon);
}

TEST_F(DuelTest, AWalkOfWhichNothingIsAffordableIsPaidWithNothingAndEndsTheRequest) {
    TakeMyTurn();
    IEntity& me = Fighter(kMe);
    me.SetMP(0);
    Land();
    // Counted after SetMP has settled, so that its own event is not taken for a payment of the
    // walk.
    const int payments = m_Rival.CountHeard(IncMP);
    const Hex& next = *Find<HexMapCreator>()->GetHexMap().GetPassableNeighbours(*me.GetHex()).front();
    me.GetMovement()->SetPosition(next);
    Land();
    // The walk sends one payment, of nothing, and no path. That payment is still needed, as its
    // echo ends the request and lets the hold on the turn go.
    EXPECT_EQ(m_Rival.CountHeard(IncMP), payments + 1);
    EXPECT_EQ(m_Rival.CountHeard(SetPath) + m_Rival.CountHeard(SetPathSingle), 0);
    EXPECT_FALSE(me.GetMovement()->IsRequestingPathJob());
    EXPECT_TRUE(Match().AreActionsEmpty());
}

TEST_F(DuelTest, OnlyStatsThatHaveAnEventTravelAndTheOwnerLendsTheTilesOwn) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const float rivalsBefore = Fighter(kRival).GetStats()->GetPhysicalDmgPer();
    m_Rival.Say(UpdateHexData, SceneView, {"3,3", HexDataTypes::Get().FindHexType(1)->Id});
    // Standing on the tile changes nothing on this side. The bonus arrives with SetHexStats, which
    // the owner sends with the tile left and the tile entered, so a client does not add it a
    // second time by itself.
    m_Rival.Say(SetHex, kRivalView, {"3,3"});
    Land();
    EXPECT_FLOAT_EQ(Fighter(kRival).GetStats()->GetPhysicalDmgPer(), rivalsBefore);
    m_Rival.Say(SetHexStats, kRivalView, {"0,0", "3,3"});
    Land();
    EXPECT_FLOAT_EQ(Fighter(kRival).GetStats()->GetPhysicalDmgPer(),
                    rivalsBefore + HexDataTypes::Get().FindHexType(1)->Stats.PhysicalDamagePer);

    TakeMyTurn();
    IEntityStats& stats = *Fighter(kMe).GetStats();
    const float physical = stats.GetPhysicalDmgPer();
    // These four have no event of their own, so triggering them must send nothing and leave no
    // hold. The two stats after them have one each.
    for (const Stat stat : {Stat::HP, Stat::AP, Stat::MP, Stat::MagicFind})
        stats.TriggerEvent(stat, 5);
    stats.TriggerEvent(Stat::MagicalDamage, 5);
    // A change of nothing is told too, as every change of a stat with an event is.
    stats.TriggerEvent(Stat::Range, 0);
    Land();
    EXPECT_EQ(m_Rival.CountHeard(IncPhysicalDmgPer), 0);
    EXPECT_EQ(m_Rival.CountHeard(IncMagicalDmgPer), 1);
    EXPECT_EQ(m_Rival.CountHeard(IncRange), 1);
    EXPECT_EQ(stats.GetPhysicalDmgPer(), physical);
    EXPECT_TRUE(Match().AreActionsEmpty());
}

TEST_F(DuelTest, ARivalWhoSaysAnythingOnItsTurnBreaksAndHoldsUpNothing) {
    const std::span<const RealtimeEvents::Rule> rules = RealtimeEvents::AllRules();
    // The scene, both heroes and a view that belongs to nobody.
    const int views[] = {SceneView, kRivalView, kMyView, 1777};
    Babble babble(7);
    // At most ten turns of sixty events each; the babble may well end the duel sooner, which is
    // allowed.
    for (int turn = 0; turn < 10 && !Match().IsMatchOver(); ++turn) {
        ASSERT_TRUE(StepUntil([] { return Match().IsMatchOver() || Match().IsTurnOf(kRival); }, 30));
        for (int said = 0; said < 60; ++said) {
            const RealtimeEvents::Rule& rule = rules[babble.Below(rules.size())];
            // An event about the scene goes out under the scene's view three times in four.
            // Otherwise a view is picked from the four, so the right one comes up in 13 of 16
            // cases and a wrong one in 3.
            const bool isAboutTheScene = rule.About == RealtimeEvents::Subject::Scene && babble.Below(4) > 0;
            m_Rival.Say(rule.Code, isAboutTheScene ? SceneView : babble.Pick(views), babble.Items(rule.Items));
        }
        m_Rival.EndTurn();
        // Whatever was said, this client's turn comes with nothing left in flight, or the duel ends.
        ASSERT_TRUE(StepUntil(
            [] {
                return Match().IsMatchOver() ||
                       (Match().IsTurnOf(kMe) && !Match().IsTurnChanging() && Match().AreActionsEmpty());
            },
            30))
            << "turn " << turn;
        // Hands the turn on without acting, so that the rival can babble again on the next pass.
        if (!Match().IsMatchOver())
            Match().SetNextTurn();
    }
    // An early end must be a proper one that leads to the end screen, and not a match that is over
    // with nobody leaving it.
    if (Match().IsMatchOver())
        EXPECT_TRUE(ReachScene(RankedScenes::MatchEnd, 40));
}

TEST_F(DuelTest, ACastOfAnotherRoundIsPlayedByNeitherItsReceiverNorItsSender) {
    std::vector<int> casters;
    // Notes who casts when a cast is shown, so a cast that is skipped leaves no trace in the list.
    SkillCues::Current().OnCast.Subscribe(
        this, [&](SceneObject& caster, const ScriptableSkill&) { casters.push_back(caster.Get<IEntity>()->GetId()); });
    const auto cast = [](int target, int round) {
        return RoomValues(
            1, RealtimeEvents::EntityCast{.MainTargetId = target, .SkillId = 1, .TargetIds = {target}, .Round = round}
                   .Write());
    };
    ASSERT_TRUE(ReachTurnOf(kRival));
    const int round = Match().Round();
    // The casts from the round before and the round after are dropped, and the one from the
    // current round is played. One entry in the list is therefore right for three events.
    for (const int said : {round - 1, round + 1, round})
        m_Rival.Say(SkillLaunched, kRivalView, cast(kMe, said));
    Land();
    EXPECT_EQ(casters, std::vector{kRival});

    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(kMe));
    Land();
    NetworkView& hero = *Fighter(kMe).Get<NetworkView>();
    // The player's own cast carries an old round number. When it comes back, the sender must skip
    // it just as the receiver does, sending no damage and still letting go of the turn.
    hero.Raise(SkillLaunched, cast(kRival, round - 1));
    Land();
    EXPECT_EQ(casters, std::vector{kRival});
    EXPECT_EQ(m_Rival.CountHeard(IncHP), 0);
    EXPECT_TRUE(Match().AreActionsEmpty());
    hero.Raise(SkillLaunched, cast(kRival, round));
    Land();
    EXPECT_EQ(casters, (std::vector{kRival, kMe}));
}

TEST_F(DuelTest, AnOwnCastHoldsTheTurnFromItsFirstAnnouncementUntilItsEcho) {
    TakeMyTurn();
    IEntity& hero = Fighter(kMe);
    std::vector<std::string> heard;
    hero.GetLauncher()->OnLaunched.Subscribe(this, [&](const SkillLaunchData& cast) {
        // Written as two truth values, whether this is the announcement before the launch and
        // whether the turn is held at that moment.
        heard.push_back(fmt::format("{} {}", cast.IsBefore, Match().HasActions(SyncedAction::AbilityLaunch)));
    });
    hero.GetLauncher()->LaunchSkill(*hero.GetSkills().at(0), Fighter(kRival).Object());
    EXPECT_TRUE(Match().HasActions(SyncedAction::AbilityLaunch));
    Land();
    // The listener is called twice, before the launch and after it, and the turn is held both
    // times. It is free again only once the echo has been dealt with.
    EXPECT_EQ(heard, (std::vector<std::string>{"true true", "false true"}));
    EXPECT_FALSE(Match().HasActions(SyncedAction::AbilityLaunch));
}

TEST_F(DuelTest, TheLaunchersReachTestMeasuresFromTheTileOfWhatIsAimedAt) {
    TakeMyTurn();
    IEntity& hero = Fighter(kMe);
    const N_SkillLauncher& launcher = *hero.Get<N_SkillLauncher>();
    const ScriptableSkill& strike = *SkillCatalog::Instance().Find(1);
    ASSERT_FALSE(strike.IsTileSkill());
    const std::vector<Hex*> board = Find<HexMapCreator>()->GetHexMap().GetHexes();
    // Finds the first skill in the catalogue that is aimed at a tile. The catalogue holds
    // pointers, so the iterator is dereferenced twice below.
    const auto tileSkill = std::ranges::find_if(SkillCatalog::Instance().All(), &ScriptableSkill::IsTileSkill);
    ASSERT_NE(tileSkill, SkillCatalog::Instance().All().end());
    SceneObject& tile = *Find<HexMapCreator>()->GetHexGO(board.front());

    // A skill aimed at fighters measures from the fighter's tile and a tile skill from the tile
    // itself. A target of the wrong sort gives null, in both directions.
    EXPECT_EQ(N_SkillLauncher::GetSourceHex(strike, Fighter(kRival).Object()), Fighter(kRival).GetHex());
    EXPECT_EQ(N_SkillLauncher::GetSourceHex(strike, tile), nullptr);
    EXPECT_EQ(N_SkillLauncher::GetSourceHex(**tileSkill, tile), board.front());
    EXPECT_EQ(N_SkillLauncher::GetSourceHex(**tileSkill, Fighter(kRival).Object()), nullptr);

    // The edge of the reach, and one tile past it, each on a free line of sight.
    const Hex& here = *hero.GetHex();
    const int range = strike.GetRangeInt(hero);
    for (const int distance : {range, range + 1}) {
        const auto there = std::ranges::find_if(board, [&](const Hex* hex) {
            // Tiles with a blocked line are left out, so that distance alone decides. With a range
            // of 3, a tile at 3 must pass and one at 4 must fail.
            return Hex::GetDistance(here, *hex) == distance && !Find<HexMapState>()->IsBlocked(here, *hex);
        });
        ASSERT_NE(there, board.end()) << distance;
        EXPECT_EQ(launcher.CanLaunchSkill(strike, here, **there), distance == range) << distance;
    }
}

// Each client would enter a round when its own actions have landed, so a cast of the new round could reach a client
// that is still in the old one, which would skip it. The round begins for both at the second report instead.
TEST_F(DuelTest, ANewRoundBeginsForBothAtOnceSoThatNoClientSkipsItsFirstCast) {
    TakeMyTurn();
    int casts = 0;
    SkillCues::Current().OnCast.Subscribe(this, [&](SceneObject&, const ScriptableSkill&) { ++casts; });
    const int round = Match().Round();
    const auto cast = [&] {
        m_Rival.Say(
            SkillLaunched, kRivalView,
            RoomValues(1, RealtimeEvents::EntityCast{.MainTargetId = kMe, .SkillId = 1, .Round = round + 1}.Write()));
    };
    Match().SetNextTurn();
    // Waits until the rival has heard that the turn is being handed on, so that only this client
    // is behind.
    ASSERT_TRUE(StepUntil([&] { return m_Rival.CountHeard(SetTurn) > 0; }));
    // Stands in for a death that takes long to show. While it is held this client has actions open
    // and does not report itself ready, so the round cannot begin for either side. The pointer
    // allows the hold to be ended halfway through the test.
    auto slowDeath = std::make_unique<ActionHold>(Match(), SyncedAction::EntityDeath);
    cast();
    Land();
    EXPECT_EQ(Match().Round(), round);
    // The room turns the early cast down instead of passing it to a client that would skip it.
    EXPECT_EQ(m_Rival.CountNoticed(net::RoomNotice::Refused), 1);

    slowDeath.reset();
    ASSERT_TRUE(ReachTurnOf(kRival));
    EXPECT_EQ(Match().Round(), round + 1);
    cast();
    Land();
    // Of the two casts sent, the refused one was not played and the second one was.
    EXPECT_EQ(casts, 1);
}

TEST_F(DuelTest, WhatOnlyAnOwnerMaySayIsIgnoredFromAnyoneElseEvenIfTheRoomPassedIt) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const std::string myName = N_MatchState::GetConnection(kMe)->PlayerName;
    const int myMax = Fighter(kMe).GetHitpoints()->GetMax();
    const int rivalsMax = Fighter(kRival).GetHitpoints()->GetMax();
    const auto arrive = [](RealtimeEvent code, int sender, RoomValues content) {
        // Raised directly on the client, past the room and its checks, so that what is tested here
        // is the client's own refusal.
        RealtimeClient::Current().OnEvent.Raise(net::RoomEvent{int(code), sender, std::move(content)});
    };
    arrive(SetName, kRival, {kMyView - 1, "Mallory", false});
    arrive(IncMaxHP, kRival, {kMyView, 500, false});
    // The rival speaks for its own fighter here. This one must count, which shows that the two
    // before it were refused for their sender and not for their form.
    arrive(IncMaxHP, kRival, {kRivalView, 5, true});
    Land();
    EXPECT_EQ(N_MatchState::GetConnection(kMe)->PlayerName, myName);
    EXPECT_EQ(Fighter(kMe).GetHitpoints()->GetMax(), myMax);
    EXPECT_EQ(Fighter(kRival).GetHitpoints()->GetMax(), rivalsMax + 5);
}

TEST_F(DuelTest, HitsInFlightEachReportOnceAndUseUpInvulnerabilityInTurn) {
    TakeMyTurn();
    IEntity& rival = Fighter(kRival);
    rival.GetStatuses()->Apply({StatusType::Invulnerability});
    Land();

    std::vector<int> reports;
    // Three hits are sent before the first has come back. The single Invulnerability must be used
    // up by the first to land and not be counted for all three.
    for (const int damage : {50, 10, 20})
        rival.GetHitpoints()->IncreaseHP({.Amount = -damage}, {this, [&](int left) { reports.push_back(left); }});
    rival.GetHitpoints()->IncreaseHP(5, DamageType::Neutral);
    // Nothing has come back yet, so the points still stand at 100 while the update is pending.
    EXPECT_EQ(rival.GetHitpoints()->GetCurrent(), 100);
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntityHPUpdate));
    Land();
    // The hit of 50 is absorbed and reports nothing. The hit of 10 leaves 90 and the hit of 20
    // leaves 70, and the 5 points given back bring the fighter to 75.
    EXPECT_EQ(reports, (std::vector{90, 70}));
    EXPECT_EQ(rival.GetHitpoints()->GetCurrent(), 75);
    EXPECT_TRUE(Match().AreActionsEmpty());
}

TEST_F(DuelTest, OnlyTheOwnerHearsItsFighterFallAndTheTurnWaitsUntilTheDeathHasShown) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const int slime = m_Rival.Instantiate("slime", {"3,3", 5});
    m_Rival.Say(UpdateSummon, SceneView, {slime, kRival, true});
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(slime));
    // The slime has a turn of its own between the rival and the player, and its owner must end
    // that too.
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(kMe));
    const Ref<IEntity> summon = &Fighter(slime);
    std::vector<std::string> order;
    summon->GetHitpoints()->OnHPChanged.Subscribe(this, [&](const HpUpdateData&) { order.push_back("changed"); });
    summon->GetHitpoints()->OnWeDied.Subscribe(this, [&] { order.push_back("fell"); });
    Match().OnEntityDied.Subscribe(this, [&](int id) { order.push_back("died " + std::to_string(id)); });
    summon->GetHitpoints()->IncreaseHP({.Amount = -1000},
                                       {this, [&](int left) { order.push_back(std::to_string(left)); }});
    Land();
    // The entry "fell" is missing because the slime belongs to the rival. The player sees the
    // change, gets the report of 0 points left and is told of the death.
    EXPECT_EQ(order, (std::vector<std::string>{"changed", "0", "died " + std::to_string(slime)}));
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntityDeath)) << "until its owner says it died";

    // After the owner's word, the other client holds the turn until the death has shown, and the figure goes half a
    // second later, as the owner's does.
    m_Rival.Say(SetDeath, slime, {1});
    Land();
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntityDeath));
    ASSERT_TRUE(StepUntil([] { return !Match().HasActions(SyncedAction::EntityDeath); }, 3));
    EXPECT_TRUE(summon);
    EXPECT_TRUE(StepUntil([&] { return !summon; }, 0.7f));

    // The owner hears its own fighter fall, announces it once and takes its copy off a second after the death shows.
    Match().SetNextTurn();
    ASSERT_TRUE(ReachTurnOf(kRival));
    Land();
    const Log::Recorder log;
    Fighter(kMe).GetHitpoints()->OnWeDied.Subscribe(this, [&] { order.push_back("I fell"); });
    // Deaths counted so far are set aside, so that the check is for exactly one more.
    const int deathsHeard = m_Rival.CountHeard(SetDeath);
    m_Rival.Hit(kMyView, 1000);
    Land();
    // The list still holds the entries for the slime, so only the last two are compared. Here the
    // owner is told first and the match afterwards.
    EXPECT_EQ(std::vector(order.end() - 2, order.end()), (std::vector<std::string>{"I fell", "died 2"}));
    EXPECT_EQ(m_Rival.CountHeard(SetDeath), deathsHeard + 1);
    // The count of matching lines serves as the condition, and any number above zero ends the
    // wait.
    EXPECT_TRUE(
        StepUntil([&] { return std::ranges::count(log.Lines(), "[N_EntityHitpoints] Destroy: LocalObject_Self"); }, 3));
}

TEST_F(DuelTest, OnlineOnlyTheRemovalThatEndsAStatusIsToldOf) {
    TakeMyTurn();
    IEntityStatuses& statuses = *Fighter(kMe).GetStatuses();
    statuses.Apply({StatusType::Poison, StatusType::Poison, StatusType::Poison, StatusType::Shield});
    Land();
    std::vector<StatusType> told;
    statuses.OnStacksRemoved.Subscribe(
        this, [&](IEntity&, StatusType type, const StacksRemovedResult&) { told.push_back(type); });
    // Two stacks go from each status. Poison falls from 3 to 1 and stays, while Shield had 1 and
    // ends, and of the two only the end is told.
    statuses.RemoveStacks(2);
    Land();
    EXPECT_EQ(told, std::vector{StatusType::Shield});
    ASSERT_EQ(statuses.GetStatusesData().size(), 1u);
    EXPECT_EQ(statuses.GetStatusData(StatusType::Poison)->GetStacks(), 1);
}

TEST_F(DuelTest, StatusesTickOnceTheNewTurnHasBeenToldToEveryone) {
    TakeMyTurn();
    Fighter(kMe).GetStatuses()->Apply({StatusType::Poison});
    Land();
    // Stays empty if the turn is never announced, so the comparison with false also fails when the
    // listener was not called.
    std::optional<bool> tickingAsTheTurnIsTold;
    Match().OnTurnChanged.Subscribe(this, [&](int id) {
        if (id == kMe)
            tickingAsTheTurnIsTold = Match().HasActions(SyncedAction::StatusTick);
    });
    const int hp = Fighter(kMe).GetHitpoints()->GetCurrent();
    // The turn goes to the rival and TakeMyTurn brings it back, since the poison acts when the
    // player's next turn begins.
    Match().SetNextTurn();
    TakeMyTurn();

    EXPECT_EQ(tickingAsTheTurnIsTold, false);
    EXPECT_LT(Fighter(kMe).GetHitpoints()->GetCurrent(), hp) << "and then the poison bites";
}

TEST_F(DuelTest, OneCastSummonsSeveralOnTilesThatItHasJustCleared) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    // The rival changes both tiles on its own turn, so that the cast finds them to clear.
    for (const char* tile : {"3,2", "4,2"})
        m_Rival.Say(UpdateHexData, SceneView, {tile, 3});
    TakeMyTurn();
    const ScriptableSkill& awakenTheStone = SkillCatalog::Instance().Get(106);
    IEntity& me = Fighter(kMe);
    // What the launcher is given depends on the skill: the tile under the hero for a tile skill,
    // the hero itself otherwise.
    me.GetLauncher()->LaunchSkill(
        awakenTheStone, awakenTheStone.IsTileSkill() ? *Find<HexMapCreator>()->GetHexGO(me.GetHex()) : me.Object());
    Land();

    const auto summons = Find<SummonTracker>()->GetAliveSummons(106, kMe);
    ASSERT_EQ(summons.size(), 2u);
    // My summons are my allies whichever side of the room I play, and fight for me.
    for (const Ref<IEntity>& summon : summons) {
        EXPECT_EQ(summon->Object().Layer(), GameConfigurations::AllyLayer);
        EXPECT_EQ(summon->GetOwnerId(), kMe);
    }
    // The later summon stands before the earlier one, right behind its owner. The order of turns
    // is then 1, 2, the second summon, the first summon.
    EXPECT_EQ(Match().AliveEntityIds(), (std::vector{kRival, kMe, kMyView + 2, kMyView + 1}));
    EXPECT_EQ(m_Rival.CountHeard(RegisterSummon), 2);

    // Its owner announces a summon's death and its end, once each.
    Fighter(kMyView + 1).GetHitpoints()->RemoveFromMatch(false, false);
    Land();
    EXPECT_EQ(Find<SummonTracker>()->GetAliveSummons(106, kMe).size(), 1u);
    EXPECT_EQ(m_Rival.CountHeard(SetDeath), 1);
    EXPECT_EQ(m_Rival.CountHeard(UnRegisterSummon), 1);
    EXPECT_EQ(Match().AliveEntityIds(), (std::vector{kRival, kMe, kMyView + 2}));

    // The summon that is left takes its turn, and the dead one none.
    Match().SetNextTurn();
    EXPECT_TRUE(ReachTurnOf(kRival, 20));
    // Three turns have been handed on: rival to player, player to the living summon, summon to
    // rival. A turn for the dead summon would have made it four.
    EXPECT_EQ(m_Rival.CountHeard(SetTurn), 3);

    // A summon that plays nothing has its turn handed on when the time runs out, as a hero's would be.
    Match().OnTurnChanged.Unsubscribe(Fighter(kMyView + 2).Object().Get<AIController>().Get());
    m_Rival.EndTurn();
    ASSERT_TRUE(ReachTurnOf(kMe));
    Match().SetNextTurn();
    ASSERT_TRUE(ReachTurnOf(kMyView + 2));
    EXPECT_TRUE(ReachTurnOf(kRival, 50));
}

TEST_F(DuelTest, OnlyAFightersOwnerHearsOfItsWalksAndAResistedHitTellsTheLossKeptOff) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    IEntity& rival = Fighter(kRival);
    std::vector<bool> walks;
    rival.GetMovement()->OnMoveChanged.Subscribe(this, [&](bool moving) { walks.push_back(moving); });
    const Hex& next = *Find<HexMapCreator>()->GetHexMap().GetPassableNeighbours(*rival.GetHex()).front();
    m_Rival.Say(SetPathSingle, kRivalView, {next.GetID(), 2});
    ASSERT_TRUE(StepUntil([&] { return rival.GetMovement()->IsMoving(); }));
    ASSERT_TRUE(StepUntil([&] { return !rival.GetMovement()->IsMoving(); }));
    // The walk was seen to begin and end, and still the listener heard nothing, because the
    // fighter belongs to the rival.
    EXPECT_TRUE(walks.empty());

    std::vector<int> resisted;
    Fighter(kMe).GetHitpoints()->OnResisted.Subscribe(this, [&](IEntity&, int amount) { resisted.push_back(amount); });
    // The event carries the loss of 28 and, apart from it, the 12 that were resisted. The listener
    // must get the -12, the part kept off, and not the loss itself.
    m_Rival.Say(IncHP, kMyView, {-28, 1, kRival, -12, false});
    Land();
    EXPECT_EQ(resisted, std::vector{-12});

    TakeMyTurn();
    IEntity& me = Fighter(kMe);
    me.GetMovement()->OnMoveChanged.Subscribe(this, [&](bool moving) { walks.push_back(moving); });
    const Hex& step = *Find<HexMapCreator>()->GetHexMap().GetPassableNeighbours(*me.GetHex()).front();
    me.GetMovement()->SetPosition(step);
    ASSERT_TRUE(StepUntil([&] { return walks.size() == 2; }));
    EXPECT_EQ(walks, (std::vector{true, false}));
    // Compares addresses, so the hero must stand on the very tile object of the map that it was
    // sent to.
    EXPECT_EQ(me.GetHex(), &step);
}

TEST_F(DuelTest, EachClientTellsOfEveryDeathAndASummonIsUnlistedOnce) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    const int slime = m_Rival.Instantiate("slime", {"3,3", 5});
    m_Rival.Say(UpdateSummon, SceneView, {slime, kRival, true});
    // Enters the slime in the tracker under skill 7 and its owner, which is how it is looked up
    // below.
    m_Rival.Say(RegisterSummon, slime, {7, kRival, slime});
    Land();
    ASSERT_EQ(Find<SummonTracker>()->GetAliveSummons(7, kRival).size(), 1u);

    m_Rival.Hit(slime, 5);
    m_Rival.Say(SetDeath, slime, {1});
    Land();
    // This client has answered the death by striking the slime from the list. The owner then says
    // the same once more, and the second word must neither be refused nor leave a hold.
    EXPECT_EQ(m_Rival.CountHeard(UnRegisterSummon), 1);
    EXPECT_TRUE(Find<SummonTracker>()->GetAliveSummons(7, kRival).empty());
    m_Rival.Say(UnRegisterSummon, slime, {slime});
    Land();
    EXPECT_EQ(m_Rival.CountNoticed(net::RoomNotice::Refused), 0);
    EXPECT_TRUE(StepUntil([] { return Match().AreActionsEmpty(); }, 3));
}

TEST_F(DuelTest, AnOnlineDuelWalksAtThePaceChosenForOtherMatches) {
    ASSERT_TRUE(ReachTurnOf(kRival));
    EXPECT_FLOAT_EQ(MatchTimeScale::SpeedScale(), 1.2f);
    EXPECT_FLOAT_EQ(MatchTimeScale::TimeScale(), 0.7f);
    // The button for the pace is missing in an online duel, although the pace itself applies.
    EXPECT_FALSE(Sees("gameSpeed"));
}

} // namespace
