/*
 * Plays the search for an opponent with two clients at once: the player's own and a rival that
 * acts as the other player in the lobby. The fixture logs both in, loads a scene with the
 * connection and the search, and waits until the rival is in the lobby. A test then starts the
 * search with ConnectAndPlay and steps frames until a state, a scene or a time limit is reached.
 * The rival moves only inside RunUntil, so a wait that bypasses it would leave the rival standing
 * still. The text of the room filter is tested apart, without a session.
 */
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Time.h"
#include "multiplayer/Stranger.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/player/ServerConfigurations.h"
#include "support/SessionTest.h"

namespace {

using enum MatchMakingState;
constexpr GameMode kClassic = GameMode::Multiplayer_Classic;

/// Another player in the lobby, who does only as the test says.
class Rival : public net::RoomClient {
public:
    Rival() : RoomClient([] { return Time::UtcNow().time_since_epoch(); }) {}

    // Stays empty until the room tells its members to load a scene, so a test can wait for it to
    // fill.
    std::string SceneToLoad;

private:
    void OnNotice(net::RoomNotice notice, const RoomValues& args) override {
        if (notice == net::RoomNotice::SceneLoad)
            SceneToLoad = args[0].Text();
    }
    void OnConnectionEnded() override {}
};

class MatchMakingTest : public SessionTest {
protected:
    void SetUp() override {
        LogInWithAllManagers();
        ConfigurationData& config = Find<ServerConfigurations>()->Config;
        // Equal bounds fix the patience at 10. The timings below count on it: the bot comes
        // between 10.5 and 11.5 seconds after the search starts.
        config.MultiplayerBotMin = config.MultiplayerBotMax = 10;
        LoadScene([](SceneBuilder& scene) {
            scene.Add<RealtimeConnectToMaster>();
            scene.Add<RealtimeEloMatchMaking>();
        });
        m_Rival.SetAuthValues(LogInStranger());
        m_Rival.Connect(BackendLink::Current().Transport());
        // The rival must be ready before it asks for the lobby, and in the lobby before a test
        // lets it open or join a room, so both steps are awaited.
        ASSERT_TRUE(RunUntil([&] { return m_Rival.IsConnectedAndReady(); }));
        m_Rival.JoinLobby(RoomKeys::Lobby);
        ASSERT_TRUE(RunUntil([&] { return m_Rival.InLobby(); }));
    }

    // Steps frames until the condition holds or the seconds run out, and returns which of the two
    // it was. The rival is pumped and flushed before each check.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5) {
        return StepUntil(
            [&] {
                m_Rival.Pump();
                m_Rival.Flush();
                return condition();
            },
            seconds);
    }

    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // False means that the whole time went by, so successive waits add up: Run(2) and then 8.5
    // seconds here make 10.5.
    bool MeetsBotWithin(float seconds) {
        return RunUntil([] { return Scenes::ActiveName() == RankedScenes::BotMatch; }, seconds);
    }

    void RivalOpensRoom(GameMode mode) {
        m_Rival.CreateRoom(RoomKeys::Lobby, MatchSettings::GetEloCreateRoomOptions(
                                                1000, mode, "Random", Find<ServerConfigurations>()->Config));
        ASSERT_TRUE(RunUntil([&] { return m_Rival.InRoom(); }));
    }

    static RealtimeEloMatchMaking& Search() { return *Find<RealtimeEloMatchMaking>(); }

    Rival m_Rival;
};

// The window reaches 200 to either side and is not clamped, so 150 gives -50 to 350, while Any
// gives 0 to 5000. C2 changes with the mode, 5 for classic and 3 for skill.
TEST(MatchSettingsTest, TheFilterIsAWindowAroundTheRatingOrTheWholeScale) {
    const std::string rules = " AND C3 = " + std::to_string(MatchSettings::GetRulesChecksum());
    EXPECT_EQ(MatchSettings::GetEloJoinRoomSQLFilter(1000, kClassic),
              "C0 BETWEEN 800 AND 1200 AND C1 = 20 AND C2 = 5" + rules);
    EXPECT_EQ(MatchSettings::GetEloJoinRoomSQLFilter(150, GameMode::Multiplayer_Skill),
              "C0 BETWEEN -50 AND 350 AND C1 = 20 AND C2 = 3" + rules);
    EXPECT_EQ(MatchSettings::GetEloJoinRoomSQLFilter(150, kClassic, PvPFilterType::Any),
              "C0 BETWEEN 0 AND 5000 AND C1 = 20 AND C2 = 5" + rules);
}

TEST_F(MatchMakingTest, ARoomOfAnotherModeIsPassedOverForOneOfOurOwnAndThenABot) {
    RivalOpensRoom(GameMode::Multiplayer_Skill);
    Search().ConnectAndPlay(kClassic);
    Run(2);
    EXPECT_EQ(RealtimeClient::Current().PlayerCount(), 1);
    EXPECT_FALSE(MeetsBotWithin(8.5f));
    // The rival is still alone after 10.5 seconds, so the two never shared its room.
    EXPECT_EQ(m_Rival.PlayerCount(), 1);
    EXPECT_TRUE(MeetsBotWithin(1));
    EXPECT_FALSE(RealtimeClient::Current().IsConnected());
}

TEST_F(MatchMakingTest, ARoomOfAClientWithOtherTilesOrSkillsIsPassedOver) {
    net::RoomOptions options =
        MatchSettings::GetEloCreateRoomOptions(1000, kClassic, "Random", Find<ServerConfigurations>()->Config);
    // One flipped bit leaves the other properties as a matching room has them, so only the
    // checksum can turn the player away.
    options.Properties[RoomKeys::Rules] = MatchSettings::GetRulesChecksum() ^ 1;
    m_Rival.CreateRoom(RoomKeys::Lobby, options);
    ASSERT_TRUE(RunUntil([&] { return m_Rival.InRoom(); }));

    Search().ConnectAndPlay(kClassic);
    Run(2);
    EXPECT_EQ(RealtimeClient::Current().PlayerCount(), 1);
    EXPECT_EQ(m_Rival.PlayerCount(), 1);
}

TEST_F(MatchMakingTest, TheCreatorTakesWhoeverJoinsIntoTheDuel) {
    Search().ConnectAndPlay(kClassic);
    // With no room to be found, the search opens its own in this time, and the rival then joins
    // that one.
    Run(2);
    m_Rival.JoinRandomRoom(RoomKeys::Lobby, 2, MatchSettings::GetEloJoinRoomSQLFilter(1000, kClassic));
    ASSERT_TRUE(RunUntil([&] { return !m_Rival.SceneToLoad.empty(); }));
    EXPECT_EQ(m_Rival.SceneToLoad, "Game_Multiplayer");
}

TEST_F(MatchMakingTest, TwoWhoEachOpenedARoomStillMeetAndAFullRoomIsNotDesertedAtOnce) {
    Search().ConnectAndPlay(kClassic);
    Run(2);
    RivalOpensRoom(kClassic);
    // The player already waits in a room of its own here, so the search has to change rooms before
    // the rival's can count two.
    ASSERT_TRUE(RunUntil([&] { return Search().GetState() == OpponentFound; }));
    EXPECT_EQ(m_Rival.PlayerCount(), 2);
    // Counted from the start of the search, 2 + 9.5 seconds are past the bot's usual time, so
    // finding an opponent must have put the bot off.
    EXPECT_FALSE(MeetsBotWithin(9.5f));
    EXPECT_TRUE(MeetsBotWithin(2)) << "a creator who never starts the match must not hold the player for good";
}

TEST_F(MatchMakingTest, TheSearchGoesOnWhenTheOpponentLeavesAndEndsForGoodWhenCancelled) {
    RivalOpensRoom(kClassic);
    Search().ConnectAndPlay(kClassic);
    ASSERT_TRUE(RunUntil([&] { return Search().GetState() == OpponentFound; }));
    m_Rival.LeaveRoom();
    Run(1);
    EXPECT_EQ(Search().GetState(), FindingOpponent);

    Search().Cancel();
    // Twenty seconds are twice the patience, so no timer outlives the cancel. The search started
    // afterwards waits its full time anew.
    EXPECT_FALSE(MeetsBotWithin(20));
    EXPECT_FALSE(RealtimeClient::Current().IsConnected());
    Search().ConnectAndPlay(kClassic);
    EXPECT_FALSE(MeetsBotWithin(10.5f));
    EXPECT_TRUE(MeetsBotWithin(1));
}

TEST_F(MatchMakingTest, TheSearchIsAnnouncedOnceAfterItsDelayAndTheBotComesAtThePatience) {
    Find<ServerConfigurations>()->Config.MultiplayerSearchEvent = 3;
    Tracked listener;
    std::vector<int> postedAt;
    EventFeed::OnAnnounced().Subscribe(&listener, [&](const std::string& text, Rarity rarity) {
        EXPECT_EQ(text, "Player is looking for a PvP match");
        EXPECT_EQ(rarity, Rarity::Rare);
        postedAt.push_back(Search().MatchFindCounter());
    });
    Search().ConnectAndPlay(kClassic);
    EXPECT_FALSE(MeetsBotWithin(10.5f));
    EXPECT_TRUE(Search().IsLaunchingBotMatch());
    EXPECT_TRUE(MeetsBotWithin(1.5f));
    // With a delay of 3 the announcement goes out when the counter shows 4, and the single entry
    // proves that it is not repeated.
    EXPECT_EQ(postedAt, std::vector{4});
}

TEST_F(MatchMakingTest, ARefusedTokenEndsTheSearch) {
    RealtimeClient::Current().SetAuthValues({"nobody", "guess"});
    Search().ConnectAndPlay(kClassic);
    EXPECT_TRUE(RunUntil([&] { return Search().GetState() == Disconnected; }));
}

} // namespace
