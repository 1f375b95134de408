/*
 * Follows the login from the launch of its scene to the loading of the game, through the phases it
 * raises and the data it leaves behind. Begin launches a scene in which a PhaseRecorder writes
 * each phase into the fixture's list, and a second's wait lets the login run to its end. Tests
 * damage the local files, lose or alter an answer, or log in again, and then compare phases,
 * account and files. Restart has to come before files are changed, and Begin after it.
 */
#include "UnreliableServer.h"
#include "board/layouts/GameMaps.h"
#include "board/layouts/MapsLoader.h"
#include "board/tiles/HexDataTypes.h"
#include "contract/BackendFunctions.h"
#include "multiplayer/connection/RealtimeAuth.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/player/PlayerData.h"
#include "session/player/ServerConfigurations.h"

#include <fstream>

using namespace testing;
using enum ConnectingPhase;

namespace {

/// Hears the login's phases from the making of its scene on, as the connecting screen does.
class PhaseRecorder : public Component {
public:
    explicit PhaseRecorder(std::vector<ConnectingPhase>& phases) : m_Phases(phases) {}

private:
    // Subscribes while the scene is being made, because the login begins in that same frame: a
    // later subscription would miss Authenticating.
    void OnCreate() override {
        Find<BackendAuthentication>()->OnAuthStateChanged.Subscribe(
            this, [this](ConnectingPhase phase) { m_Phases.push_back(phase); });
    }

    // Refers to the fixture's list and doesn't own it, so the phases outlive the scene and can be
    // read after a restart.
    std::vector<ConnectingPhase>& m_Phases;
};

class LoginTest : public UnreliableServerTest {
protected:
    void SetUp() override { Begin(); }

    void Begin() {
        // Some tests begin several times, and each launch is to be judged by its own phases.
        m_Phases.clear();
        Launch([this](SceneObject& root) { root.Add<PhaseRecorder>(m_Phases); });
    }

    void Tamper(std::string function, std::function<void(net::Answer&)> change) {
        // Captures copies, since the function is called long after Tamper has returned and its
        // parameters are gone.
        m_Network->Tamper = [=](const std::string& answered, net::Answer& answer) {
            if (answered == function)
                change(answer);
        };
    }

    std::vector<ConnectingPhase> m_Phases;
};

// A missing part counts as 0, so 1.4 equals 1.4.0, and 10 is greater than 9 although it sorts
// before it as text. A required version with a negative or unreadable part must not lock the
// player out.
TEST(VersionTest, PartsCompareAsNumbers) {
    EXPECT_FALSE(IsOlderVersion("1.4.0", "1.4"));
    EXPECT_FALSE(IsOlderVersion("1.10.0", "1.9.5"));
    EXPECT_FALSE(IsOlderVersion("0.0.0", "-1"));
    EXPECT_FALSE(IsOlderVersion("1.0.0", "1.x.0.7"));
    EXPECT_TRUE(IsOlderVersion("2.0.0", "10.0.0"));
    EXPECT_TRUE(IsOlderVersion("1.4.0", "1.4.1"));
}

TEST_F(LoginTest, ANewPlayerIsNamedAndIsKnownNextTime) {
    WaitSeconds(1);
    EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Loading));
    EXPECT_TRUE(m_Login->IsNewUser());
    const std::string playerId = m_Login->GetPlayerId();
    EXPECT_EQ(Find<PlayerData>()->PlayerName(), "Player" + playerId.substr(0, 6));
    EXPECT_GT(Find<ServerConfigurations>()->Config.TurnDuration, 0);

    Restart();
    LogIn();
    EXPECT_EQ(m_Login->GetPlayerId(), playerId);
    EXPECT_FALSE(m_Login->IsNewUser());
}

TEST_F(LoginTest, ARetryRemembersThatTheAccountIsNew) {
    // Only one answer is lost, so the second login passes without a reset here. The account
    // already exists on the server by then, and the client itself has to remember that it was made
    // in this run.
    m_Network->LoseAnswerOf = "getCatalog";
    WaitSeconds(1);
    EXPECT_FALSE(m_Login->IsOK());
    m_Login->Authenticate();
    WaitSeconds(1);
    EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Failed, Authenticating, Loading));
    EXPECT_TRUE(m_Login->IsNewUser());
}

TEST_F(LoginTest, TheLoginStartsInTheFrameThatMakesItsScene) {
    // Launching steps the one frame that loads the scene: its objects exist, and the login has begun.
    EXPECT_THAT(m_Phases, ElementsAre(Authenticating));
    EXPECT_THAT(m_Network->TimesOf(BackendOperations::LoginWithDevice), ElementsAre(Time::RealNow()));
    WaitSeconds(1);
    EXPECT_EQ(m_Network->TimesOf(BackendOperations::LoginWithDevice).size(), 1u) << "its first frame starts none";
}

TEST_F(LoginTest, StartingOverAtAnyMomentGivesExactlyOneLogin) {
    // Breaks off a login after 1 to 7 frames, to hit it at its different steps. The list is
    // emptied right before the second start, so any late step of the abandoned login would show up
    // as an extra phase.
    for (int frames = 1; frames < 8; ++frames) {
        m_Login->Authenticate();
        Step(frames);
        m_Phases.clear();
        m_Login->Authenticate();
        WaitSeconds(2);
        EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Loading)) << frames;
        EXPECT_TRUE(m_API->HasSession());
    }
}

TEST_F(LoginTest, ALinkedLoginWaitsForTheRealtimeTokenAndGoesOnWithoutOne) {
    for (const bool isTokenLost : {false, true}) {
        SCOPED_TRACE(isTokenLost);
        Restart();
        // Leaves the values of an earlier login in place, to show that they're replaced even when
        // no new token arrives: the name must be the new player's and the token empty.
        RealtimeClient::Current().SetAuthValues({"earlier", "stale"});
        m_Phases.clear();
        Launch([this](SceneObject& root) {
            root.Add<PhaseRecorder>(m_Phases);
            root.Add<RealtimeLink>();
        });
        m_Network->LoseAnswerOf = isTokenLost ? BackendOperations::GetRealtimeToken : "";
        WaitSeconds(2);
        EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Connecting, Loading));
        EXPECT_TRUE(m_Login->IsOK());
        const net::AuthValues& values = RealtimeClient::Current().GetAuthValues();
        EXPECT_EQ(values.Username, m_Login->GetPlayerId());
        EXPECT_EQ(values.Token.empty(), isTokenLost) << "the earlier login's token is gone either way";
    }
}

TEST_F(LoginTest, TheRealtimeNicknameFollowsEveryAcceptedNameBeforeAnyoneHearsOfIt) {
    WaitSeconds(1);
    PlayerData& player = *Find<PlayerData>();
    EXPECT_EQ(RealtimeClient::Current().GetNickName(), player.PlayerName());

    Tracked listener;
    std::vector<std::string> heard;
    // Records the nickname as it stands at the moment of the event and not the name passed along,
    // which proves that the nickname is set before listeners are called.
    player.OnNameUpdated.Subscribe(
        &listener, [&](const std::string&) { heard.push_back(RealtimeClient::Current().GetNickName()); });
    player.SetName("Renamed", false);
    // Empty, too short and unchanged names are all ignored: none of them raises the event or
    // changes the nickname.
    for (const char* ignored : {"", "R", "Renamed"})
        player.SetName(ignored, true);
    EXPECT_THAT(heard, ElementsAre("Renamed"));
    EXPECT_EQ(RealtimeClient::Current().GetNickName(), "Renamed");
}

TEST_F(LoginTest, AnOldAppStops) {
    Tamper("getTitleData", [](net::Answer& answer) { answer.Result["Data"]["game_version"] = "99.1"; });
    WaitSeconds(1);
    // The check ends the login before Loading, so an app that is too old never gets into the game.
    EXPECT_THAT(m_Phases, ElementsAre(Authenticating, OldVersion));
    EXPECT_FALSE(m_Login->IsOK());
}

TEST_F(LoginTest, ABadNameIsRepairedAndABadConfigurationReadsAsZeros) {
    Tamper("getCombinedInfo", [](net::Answer& answer) {
        // One character, though two bytes in UTF-8, so a length counted in bytes would take it for
        // longer than it is.
        answer.Result["AccountInfo"]["DisplayName"] = "é";
        answer.Result["TitleData"]["config"] = "{broken";
    });
    WaitSeconds(1);
    EXPECT_EQ(Find<PlayerData>()->PlayerName(), m_Login->GetDefaultName());
    EXPECT_THAT(m_Network->TimesOf("setDisplayName"), SizeIs(2));
    // The broken text doesn't stop the login; the configuration just holds zeros where a good one
    // has a turn duration above 0.
    EXPECT_EQ(Find<ServerConfigurations>()->Config.TurnDuration, 0);
}

TEST_F(LoginTest, AKeyThatIsLostOrReplacedOrASaveThatIsEmptiedStartsNoNewPlayerUnasked) {
    WaitSeconds(1);
    const std::filesystem::path key = DataFolder() / "device-id";
    const std::filesystem::path save = DataFolder() / "save.sqlite";
    const std::string original = Files::Read(key).value();
    const std::string player = m_Login->Info().AccountInfo.BackendId;
    const std::string replacement(64, 'r');
    const std::pair<std::string, std::function<void()>> damages[] = {
        {"is missing", [&] { std::filesystem::rename(key, DataFolder() / "elsewhere"); }},
        {"is not the one", [&] { std::ofstream(key) << replacement; }},
        {"is empty", [&] { std::filesystem::resize_file(save, 0); }},
    };
    for (const auto& [complaint, damage] : damages) {
        // Ends the run before its files are touched, so that the copy of the save is complete and
        // the damage isn't written over by a game still running.
        Restart();
        const std::optional<std::string> saved = Files::Read(save);
        damage();
        // Taken after the damage: the failed login must leave both files exactly so. For the
        // missing key this is an empty optional, which proves that no new key was made in its
        // place.
        const std::optional<std::string> keyAsLeft = Files::Read(key);
        const std::optional<std::string> saveAsLeft = Files::Read(save);
        Begin();
        WaitSeconds(1);
        EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Failed)) << complaint;
        EXPECT_THAT(m_Login->GetFailure().ErrorMessage, HasSubstr(complaint));
        EXPECT_THAT(m_Login->GetFailure().ErrorMessage, HasSubstr("device-id.login"));
        EXPECT_EQ(Files::Read(key), keyAsLeft) << complaint;
        EXPECT_EQ(Files::Read(save), saveAsLeft) << complaint;
        // The failed run has to end as well before the good files are put back for the next round.
        Restart();
        std::ofstream(key) << original;
        std::ofstream(save, std::ios::binary) << saved.value();
    }
    Begin();
    WaitSeconds(1);
    EXPECT_EQ(m_Login->Info().AccountInfo.BackendId, player) << "put back, the key and the save play on";

    Restart();
    std::filesystem::remove(key);
    // Removing this file along with the key is how a player asks to start anew; the key alone
    // counts as lost.
    std::filesystem::remove(DataFolder() / "device-id.login");
    Begin();
    WaitSeconds(1);
    EXPECT_NE(m_Login->Info().AccountInfo.BackendId, player) << "a new player, when asked for";
}

TEST_F(LoginTest, ADamagedKeyOrSaveFailsTheLoginByNameAndIsNotReplaced) {
    // The files are not repaired between the rounds, so the second one runs with both the save and
    // the key damaged.
    for (const char* name : {"save.sqlite", "device-id"}) {
        WaitSeconds(1);
        Restart();
        const std::string garbage = "not what the game wrote, and long enough to be no header";
        std::ofstream(DataFolder() / name) << garbage;
        Begin();
        WaitSeconds(1);
        EXPECT_THAT(m_Phases, ElementsAre(Authenticating, Failed));
        EXPECT_THAT(m_Login->GetFailure().ErrorMessage, HasSubstr(name));
        EXPECT_EQ(Files::Read(DataFolder() / name), garbage);
    }
}

} // namespace

TEST_F(LoginTest, TheBoardsComeAsTitleDataAndMatchThosePackedWithTheGame) {
    WaitSeconds(1);
    ASSERT_TRUE(MapsLoader::IsLoaded());
    // Built on its own, this holds the boards packed with the game, while GameMaps::Get() gives
    // those that the login has loaded.
    const GameMaps packed;
    const std::vector<std::string> names = GameMaps::Get().GetPlayableMapNames();
    EXPECT_EQ(names, packed.GetPlayableMapNames());
    for (const std::string& name : names) {
        const MapData& served = GameMaps::Get().GetMap(name);
        const MapData& own = packed.GetMap(name);
        // Has to stop the test on a mismatch, because the loop below reads the served board by the
        // size of the packed one.
        ASSERT_EQ(std::pair(served.Columns, served.Rows), std::pair(own.Columns, own.Rows)) << name;
        for (int cell = 0; cell < own.Columns * own.Rows; ++cell) {
            // Cells are counted row by row: on a board 5 columns wide, cell 7 is column 2 of row
            // 1.
            const int column = cell % own.Columns, row = cell / own.Columns;
            ASSERT_EQ(served.GetHexTypeId(column, row), own.GetHexTypeId(column, row)) << name;
        }
    }

    const HexDataTypes packedKinds;
    // Equal counts rule out additional served kinds, which the loop over the packed ones would
    // never look at.
    ASSERT_EQ(HexDataTypes::Get().HexTypes().size(), packedKinds.HexTypes().size());
    for (const HexDataType& own : packedKinds.HexTypes()) {
        const HexDataType& served = HexDataTypes::Get().GetHexType(own.Id);
        EXPECT_EQ(std::tuple(served.Name, served.Cost, served.Danger, served.IsVisibilityBlocked, served.GetDetails(0)),
                  std::tuple(own.Name, own.Cost, own.Danger, own.IsVisibilityBlocked, own.GetDetails(0)));
        EXPECT_EQ(served.Visuals.SpriteData, own.Visuals.SpriteData);
    }

    // A second login of the run keeps the layouts of the first.
    Restart();
    Begin();
    WaitSeconds(1);
    EXPECT_EQ(GameMaps::Get().GetPlayableMapNames(), names);
}
