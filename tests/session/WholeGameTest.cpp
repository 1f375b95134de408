/*
 * Plays the whole game from its first scene with scripted taps and waits, and checks what survives
 * killed servers, ended sessions, damaged saves and a second copy on the same folder. Some tests
 * use the game's own server, others start a separate server process and pass its address to the
 * launch. Where a balance is followed, the test notes it once the login is through, disturbs the
 * game, logs in again and compares. Restart ends the running game but keeps the data folder, so
 * the next launch meets what the last one left.
 */
#include "board/layouts/MapsLoader.h"
#include "drive/ServerProcess.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "foundation/transitions/UITransition.h"
#include "net/BackendClient.h"
#include "net/FolderLock.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/community/CommunityButtons.h"
#include "session/gateway/BackendAPI.h"
#include "session/gateway/BackendLink.h"
#include "session/gateway/ConnectionUI.h"
#include "session/login/BackendAuthentication.h"
#include "session/login/ConnectingStateUI.h"
#include "session/services/SimpleVideoAdBehaviour.h"
#include "session/startup/GameLauncher.h"
#include "session/startup/PersistentHolder.h"
#include "session/terms/GameSetup.h"
#include "support/SessionTest.h"

#include <QProcess>
#include <algorithm>
#include <fstream>
#include <thread>

using namespace testing;

namespace {

/// Each file's name and bytes.
std::map<std::string, std::string> ContentsOf(const std::filesystem::path& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the folder lists its
    // files in. Only the folder itself is listed, not what lies in folders below it, and a file
    // that cannot be read counts as empty.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = Files::Read(entry.path()).value_or("");
    return files;
}

/// The whole game, from its first scene.
class WholeGameTest : public ScreenTest {
protected:
    // Without an address the game runs on its own embedded server.
    void Launch(const std::string& serverUrl = {}) { LaunchGame({.ServerUrl = serverUrl}); }
    void LaunchAsVeteran() { LaunchGame({.AccountFile = VeteranFile()}); }
    static std::string PlayerId() { return Find<BackendAuthentication>()->GetPlayerId(); }

    Tracked m_Listener;
};

TEST_F(WholeGameTest, AServerThatDiesInMidPlayShowsThePanelAndAfterItsRestartNothingIsMissing) {
    ServerProcess server(DataFolder() / "hosted.sqlite");
    // The server runs from its construction on; killing it before the launch makes the very first
    // connection fail.
    server.Kill();
    Launch(server.Url());
    Drive("until \"Connection failed\"");
    server.Start();
    Drive("tap retryLogin");
    ASSERT_TRUE(StepUntil([] { return Find<BackendAuthentication>()->IsOK(); }));
    const int gold = Find<BackendAuthentication>()->Info().GetBalance("SC");

    const auto gateway = Find<BackendAPI>();
    // Four calls add 40 in all. Whether the kill below comes before or after a call is answered,
    // the call has to count exactly once.
    for (int i = 0; i < 4; ++i)
        gateway->CloudAddCurrency("SC", 10);
    WaitSeconds(2);
    server.Kill();
    EXPECT_TRUE(StepUntil([] { return Find<ConnectionUI>()->IsShown(); }));
    server.Start();
    EXPECT_TRUE(StepUntil([&] { return gateway->GetDataRequests() == 0 && !Find<ConnectionUI>()->IsShown(); }));

    // A new launch takes the balance from a new login, so the check sees what the server stored
    // and not what the client had counted.
    Restart();
    Launch(server.Url());
    Drive("until scene MainMenu");
    EXPECT_EQ(Find<BackendAuthentication>()->Info().GetBalance("SC"), gold + 40);
    EXPECT_THAT(server.ReadLog(), Not(ContainsRegex("[0-9a-f]{32}"))) << "no ticket or device id";
}

TEST_F(WholeGameTest, TheMenuWakesOnlyHalfASecondAfterTheLoginAndTheMapsAreReady) {
    LaunchAsVeteran();
    Step();
    // The global Ref needs its qualifier, because the using directive for testing also brings in
    // gmock's Ref.
    const ::Ref<GameLauncher> launcher = Find<GameLauncher>();
    int starts = 0;
    std::vector<float> progress;
    launcher->OnStarted.Subscribe(&m_Listener, [&] { ++starts; });
    launcher->OnProgressUpdated.Subscribe(&m_Listener, [&](float value) { progress.push_back(value); });
    double readyAt = 0;
    // Notes the end of the first frame in which the launcher is ready; the test for 0 keeps later
    // frames from overwriting it. The launcher is checked first because it may be gone by then.
    Engine::Current().OnFrameEnd.Subscribe(&m_Listener, [&] {
        if (launcher && launcher->IsReady() && readyAt == 0)
            readyAt = Time::RealNow();
    });
    ASSERT_TRUE(StepUntil([] { return Find<BackendAuthentication>()->IsOK() && MapsLoader::IsLoaded(); }));
    // The wait is measured from here. It may last half a second and at most one and a half frames
    // more.
    const double settledAt = Time::RealNow();

    // Until the wait is over, nothing of the menu is active, found or seen, and the back key reaches nothing.
    while (launcher && !launcher->IsReady()) {
        ASSERT_NE(Scenes::ActiveName(), "MainMenu");
        ASSERT_FALSE(Find<GameSetup>());
        ASSERT_FALSE(Sees("heroButton"));
        // Pressed in each frame of the wait, so that a key press that is kept instead of dropped
        // would show up once the menu is open.
        GetDriver().Back();
        Step();
    }
    // The waits that hold already take no frame of their own.
    EXPECT_THAT(readyAt - settledAt, AllOf(Ge(0.5), Le(0.5 + 1.5 / Time::kFramesPerSecond)));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    Step();
    EXPECT_FALSE(Find<UITransition>()->IsRunning()) << "the connecting screen's lifting is the menu's opening";

    EnterMenuPastTheOffer();
    Drive("tap heroButton");
    // None of the back presses made during the wait may take effect now.
    EXPECT_FALSE(Sees("quitGame"));
    EXPECT_EQ(starts, 1);
    // The load's progress is told as it climbs, and last as done.
    ASSERT_THAT(progress, AllOf(Not(IsEmpty()), Each(AllOf(Gt(0.0f), Le(1.0f)))));
    // Equal neighbours pass, but a step back does not. Zero is never reported, and the last value
    // has to be exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(WholeGameTest, TheHalfSecondCountsFromTheFirstFrameWithTheMapsWhenTheyComeBetweenFrames) {
    LaunchAsVeteran();
    Step();
    const ::Ref<GameLauncher> launcher = Find<GameLauncher>();
    ASSERT_TRUE(launcher);
    const auto isReady = [] { return Find<BackendAuthentication>()->IsOK() && MapsLoader::IsLoaded(); };
    // As on screen, the answers are taken as they come, between two frames.
    const auto deliverBetweenFrames = [] {
        const BackendLink& link = BackendLink::Current();
        if (link.IsEmbedded())
            link.Transport().Wait();
        // Waiting lets the answers arrive and pumping takes them in, so the login can complete
        // without a frame having passed.
        link.Client().WaitIdle();
        link.Client().Pump();
    };
    std::optional<int64_t> readyFrame;
    // The limit of 30 seconds ends the loop if the launcher never becomes ready; the assertions
    // after it then fail.
    while (launcher && !launcher->IsReady() && Time::RealNow() < 30) {
        Step();
        // Ready after the step means that the frame just run is the first one with the login and
        // the maps.
        if (!readyFrame && isReady())
            readyFrame = Time::Frame();
        // Leaves before anything more is delivered, with the frame counter still at the frame of
        // the release.
        if (launcher->IsReady())
            break;
        deliverBetweenFrames();
        // Answers taken between frames are first seen by the frame to come, so ready after frame
        // 100 counts from 101.
        if (!readyFrame && isReady())
            readyFrame = Time::Frame() + 1;
    }
    ASSERT_TRUE(launcher && launcher->IsReady());
    ASSERT_TRUE(readyFrame);
    EXPECT_GE(Time::Frame() - *readyFrame, Time::kFramesPerSecond / 2)
        << "released before half a second of frames with the login and the maps had passed";
}

TEST_F(WholeGameTest, AnEmptiedSaveOrALostKeyStopsTheStartAsItIsAndIsLeftAsItWas) {
    // The game's own server is up before the login and opens the save ahead of it, but never one that the login is
    // to refuse: opened, an emptied save would be made anew, and the player's loss would go unseen.
    Launch();
    // A first login has to succeed, so that both the key and the save exist and can be damaged.
    ASSERT_TRUE(StepUntil([] { return Find<BackendAuthentication>() && Find<BackendAuthentication>()->IsOK(); }));
    const std::filesystem::path key = DataFolder() / "device-id";
    const std::filesystem::path save = DataFolder() / "save.sqlite";
    // Each pair holds words that the failure message must contain and the damage that leads to it.
    const std::pair<std::string, std::function<void()>> damages[] = {
        {"is empty", [&] { std::filesystem::resize_file(save, 0); }},
        {"is missing", [&] { std::filesystem::rename(key, DataFolder() / "elsewhere"); }},
    };
    for (const auto& [complaint, damage] : damages) {
        Restart();
        // Read after the restart, when the game that wrote the save has ended, and before the
        // damage, so that the save can be put back for the next case.
        const std::string original = Files::Read(save).value();
        damage();
        // A missing file reads as no value, so the comparison below also shows that a lost key was
        // not made anew.
        const auto asLeft = std::pair(Files::Read(key), Files::Read(save));
        Launch();
        ASSERT_TRUE(StepUntil([] {
            const auto login = Find<BackendAuthentication>();
            return login && !login->GetFailure().ErrorMessage.empty();
        })) << complaint;
        // Gives a late login or a late write time to happen before the checks.
        WaitSeconds(1);
        EXPECT_THAT(Find<BackendAuthentication>()->GetFailure().ErrorMessage, HasSubstr(complaint));
        EXPECT_FALSE(Find<BackendAuthentication>()->IsOK()) << complaint;
        // Ends the game before comparing, so that anything written on the way out would be noticed
        // too.
        Restart();
        EXPECT_EQ(std::pair(Files::Read(key), Files::Read(save)), asLeft) << complaint;
        // Only the second case moves the key away. The save is written back in either case, and
        // the next round starts from whole files again.
        if (std::filesystem::exists(DataFolder() / "elsewhere"))
            std::filesystem::rename(DataFolder() / "elsewhere", key);
        std::ofstream(save, std::ios::binary | std::ios::trunc) << original;
    }
}

TEST_F(WholeGameTest, TheFirstLaunchJourneyAlsoHoldsAgainstADedicatedServer) {
    const ServerProcess server(DataFolder() / "hosted.sqlite");
    // The journeys folder lies beside the one that holds the veteran's file, hence two parents up.
    const auto journey = VeteranFile().parent_path().parent_path() / "journeys/first-login.journey";
    // QProcess::execute waits for the program and returns its exit code. It gives a negative
    // number if the program crashes or cannot be started, so that fails the test as well.
    EXPECT_EQ(
        QProcess::execute(ProgramPath("hexbound-drive").c_str(), {"--server", server.Url().c_str(), journey.c_str()}),
        0);
}

TEST_F(WholeGameTest, ASecondCopyOnTheSameFolderIsTurnedAwayAndLogsNobodyOut) {
    const ServerProcess server(DataFolder() / "hosted.sqlite");
    Launch(server.Url());
    Drive("until storySkip");

    // The script lies in the folder under test, so it has to be written before the snapshot.
    const auto script = DataFolder() / "second.journey";
    std::ofstream(script) << "until \"Another copy of the game is using\"\n";
    // Writes out this copy's own settings now, so that the snapshot already contains them.
    Prefs::Save();
    const auto before = ContentsOf(DataFolder());
    // The call blocks, so the first copy runs no frames meanwhile and any change in the folder
    // comes from the second.
    EXPECT_EQ(QProcess::execute(ProgramPath("hexbound-drive").c_str(),
                                {"--data", DataFolder().c_str(), "--server", server.Url().c_str(), script.c_str()}),
              0);
    EXPECT_EQ(ContentsOf(DataFolder()), before) << "the second copy wrote nothing";

    const auto gateway = Find<BackendAPI>();
    // A call that is answered without the notice shows that the first copy's session still holds.
    gateway->CloudAddCurrency("SC", 5);
    ASSERT_TRUE(StepUntil([&] { return gateway->GetDataRequests() == 0; }));
    EXPECT_FALSE(Find<ConnectionUI>()->IsSessionNoticeShown());
}

TEST_F(WholeGameTest, OnlyALoginThatStartsOverTakesAShownProblemAway) {
    // Taken before the launch and held to the end of the test, so the game finds its folder in use
    // and shows the problem.
    const net::FolderLock otherCopy(DataFolder());
    Launch();
    Drive("until retryLogin");
    // A mere change of phase must leave the problem standing; the half second gives the panel time
    // to vanish if it were going to.
    Find<ConnectingStateUI>()->ShowStatePanel(ConnectingPhase::Loading);
    Drive("wait 0.5");
    EXPECT_TRUE(Sees("retryLogin"));
    // This phase is the start of a new login, and it alone clears the panel.
    Find<ConnectingStateUI>()->ShowStatePanel(ConnectingPhase::Authenticating);
    Drive("until gone retryLogin");
}

TEST_F(WholeGameTest, ACopyTurnedAwayFromItsFolderLeavesItAsItIsAndTakesItOnceTheOtherHasGone) {
    std::ofstream(DataFolder() / "preferences.json") << R"({"kept": 7})";
    const auto folder = [this] { return ContentsOf(DataFolder()); };
    // An optional, so that the lock can be given up in the middle of the test.
    auto otherCopy = std::make_optional<net::FolderLock>(DataFolder());
    // Taken with the lock already held, so that whatever the lock itself leaves in the folder is
    // part of the comparison.
    const auto before = folder();

    Launch();
    // The retry comes while the folder is still locked and has to end in the same message.
    Drive("until \"Another copy of the game is using\"\ntap retryLogin\nwait 1");
    EXPECT_TRUE(Sees("\"Another copy of the game is using\""));
    // The folder's settings are not read while another copy holds it.
    EXPECT_FALSE(Prefs::Has("kept"));
    // Set while turned away, this value may live in memory but must not reach the folder, even
    // after a second of running.
    Prefs::SetInt("meanwhile", 1);
    WaitSeconds(1);
    EXPECT_EQ(folder(), before);

    // From here the retry can take the folder. Its settings are then read afresh: "kept" appears,
    // and "meanwhile" is dropped instead of being merged in.
    otherCopy.reset();
    Drive("tap retryLogin\nuntil gone retryLogin");
    EXPECT_EQ(Prefs::GetInt("kept"), 7);
    EXPECT_FALSE(Prefs::Has("meanwhile"));
    Prefs::SetInt("later", 1);
    // Saving has to work again once the folder is the game's own.
    Prefs::Save();
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json").value_or(""), HasSubstr("later"));
}

TEST_F(WholeGameTest, ALinkedHeroIsFoundAgainFromAnotherDevice) {
    LaunchAsVeteran();
    EnterMenuPastTheOffer();
    // Cancels the first attempt to see it fail and be offered again, then links the account in the
    // second.
    Drive(R"(tap settings
             tap linkAccount
             tap standInCancel
             until "Linking failed"
             tap "Link Account"
             tap standInAccount
             type rowan
             tap standInAccept
             until gone loginWithGoogle)");
    const std::string linkedId = PlayerId();

    Restart();
    // Without these two files the next launch no longer knows the device, and so acts as another
    // one.
    for (const char* file : {"device-id", "device-id.login"})
        std::filesystem::remove(DataFolder() / file);
    auto other = VeteranAccount();
    other["DisplayName"] = "Other";
    std::ofstream(DataFolder() / "other.json") << other;
    LaunchGame({.AccountFile = DataFolder() / "other.json"});
    EnterMenuPastTheOffer();
    // Tries to link the same account to the second hero, which has to be refused because the first
    // one holds it.
    Drive(R"(tap settings
             tap linkAccount
             tap standInAccount
             type rowan
             tap standInAccept
             until "The email address is already linked to another account!"
             back)");
    // The message keeps the back key from the settings under it, until it is answered.
    EXPECT_TRUE(Sees("\"The email address is already linked to another account!\""));
    Drive("tap confirm");
    EXPECT_TRUE(Sees("loginWithGoogle"));
    Drive("back\nuntil gone loginWithGoogle");
    // The refused link must not have switched the player to the linked hero.
    EXPECT_NE(PlayerId(), linkedId);
    Drive("tap settings");
    // Logging in with the account, unlike linking it, leaves the current hero and goes back
    // through the first scene to the linked one.
    Drive(R"(tap loginWithGoogle
             tap confirm
             until scene Authentication
             tap standInAccount
             type rowan
             tap standInAccept
             until scene MainMenu)");
    EXPECT_EQ(PlayerId(), linkedId);
    // A second gateway would mean that managers of the earlier session had outlived it.
    EXPECT_THAT(FindAll<BackendAPI>(), SizeIs(1));
}

TEST_F(WholeGameTest, LoggingInAgainFirstSavesWhatIsStillWaiting) {
    LaunchAsVeteran();
    Drive("until scene MainMenu");
    const int gold = Find<BackendAuthentication>()->Info().GetBalance("SC");
    const auto gateway = Find<BackendAPI>();
    // Five calls of 10 add 50. No frame runs between them and the restart of the session, so they
    // are still waiting when it ends.
    for (int i = 0; i < 5; ++i)
        gateway->Call("addCurrency2", {{"key", "SC"}, {"value", "10"}}, {&m_Listener, [](const CloudAnswer&) {}});

    PersistentHolder::RestartSession(); // as the Google login does
    // Waits for the login scene first; otherwise the menu of the old session could be taken for
    // that of the new one.
    Drive("until scene Authentication\nuntil scene MainMenu");
    EXPECT_EQ(Find<BackendAuthentication>()->Info().GetBalance("SC"), gold + 50);
}

TEST_F(WholeGameTest, CallsWaitingWhenTheSessionEndsAreNeitherAnsweredNorFailedAndApplyOnceAfterLoggingInAgain) {
    LaunchAsVeteran();
    Drive("until scene MainMenu");
    // Lets the menu's own calls finish, so that the count of 4 further down covers just the calls
    // made here.
    ASSERT_TRUE(StepUntil([] { return Find<BackendAPI>()->GetDataRequests() == 0; }));
    const int gold = Find<BackendAuthentication>()->Info().GetBalance("SC");
    const auto gateway = Find<BackendAPI>();
    // Raised by the success and the failure handlers alike, so 0 means that neither kind was
    // called.
    int told = 0;
    const AnswerCallback answered{&m_Listener, [&](const CloudAnswer&) { ++told; }};
    const ErrorCallback failed{&m_Listener, [&] { ++told; }};
    // Puts an unknown ticket in place of the real one, so the server refuses the calls that follow
    // as it would after the session's end.
    BackendLink::Current().Client().SetSessionTicket("ended");
    gateway->Call("addCurrency2", {{"key", "SC"}, {"value", "10"}}, answered, failed);
    gateway->CloudAddCurrency("SC", 5);
    gateway->CloudUpdatePlayerData("name_changes", "1", answered, failed, false);
    gateway->CloudPurchaseSkill(0, {}, answered);
    // The extra ten seconds leave room for a handler that is called late.
    Drive("until logInAgain\nwait 10");
    EXPECT_EQ(told, 0) << "nothing is reported done, or failed, that the next login still sends";
    EXPECT_EQ(gateway->GetDataRequests(), 4);

    Drive(R"(tap logInAgain
             until scene Authentication
             until scene MainMenu)");
    // Read from the new login: 10 + 5 = 15 shows that each waiting call was applied, and only
    // once.
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    EXPECT_EQ(info.GetBalance("SC"), gold + 15);
    EXPECT_EQ(info.FindUserData("name_changes"), "1");
    EXPECT_EQ(told, 0) << "their handlers ended with the session that made them";
}

TEST_F(WholeGameTest, ATicketThatRunsOutEndsTheSessionWithoutBlamingAnotherLoginAndTheNextLoginSendsWhatWaited) {
    // Each ticket lives nine seconds, as a day's would on a hosted server: long enough for a login on a busy machine.
    const ServerProcess server(DataFolder() / "hosted.sqlite", {"--ticket-hours", "0.0025"});
    Launch(server.Url());
    Drive("until storySkip");
    const auto gateway = Find<BackendAPI>();
    ASSERT_TRUE(StepUntil([&] { return Find<BackendAuthentication>()->IsOK() && gateway->GetDataRequests() == 0; }));
    const int gold = Find<BackendAuthentication>()->Info().GetBalance("SC");
    // A real sleep, because the server is a process of its own and its clock does not follow the
    // game's frames. Ten seconds outlast the ticket's nine.
    std::this_thread::sleep_for(std::chrono::seconds(10));

    // The game learns that its ticket has run out only when it makes a call. This one is refused,
    // kept and sent again after the next login, which explains the 5 at the end.
    gateway->CloudAddCurrency("SC", 5);
    Drive("until logInAgain");
    EXPECT_THAT(ReadWithin("panel"), Contains(HasSubstr("stayed logged in too long")))
        << "nobody else logged in, so the notice may not put it on another login alone";
    Drive("tap logInAgain\nuntil scene Authentication");
    ASSERT_TRUE(StepUntil([] { return Find<BackendAuthentication>()->IsOK(); }));
    EXPECT_EQ(Find<BackendAuthentication>()->Info().GetBalance("SC"), gold + 5);
}

TEST_F(WholeGameTest, OnlyAWatchedVideoCountsAndOnlyAnAcceptedPurchaseCompletes) {
    LaunchAsVeteran();
    Drive("until scene MainMenu");

    SimpleVideoAdBehaviour video;
    std::vector<ShowResult> results;
    video.OnResult.Subscribe(&m_Listener, [&](ShowResult result) { results.push_back(result); });
    video.ShowAd();
    // A second into the video there is still no way to accept it, only to cancel, and cancelling
    // gives Failed.
    WaitSeconds(1);
    EXPECT_FALSE(Sees("standInAccept"));
    Drive("tap standInCancel");
    video.ShowAd();
    Drive("tap standInAccept");
    EXPECT_THAT(results, ElementsAre(ShowResult::Failed, ShowResult::Finished));

    std::string outcomes;
    for (const char* tap : {"tap standInCancel", "tap standInAccept"}) {
        // One purchase for each tap: the first is cancelled, the second accepted.
        Find<IPurchaseService>()->Purchase("premium_rewards", {&m_Listener, [&] { outcomes += "completed "; }},
                                           {&m_Listener, [&] { outcomes += "failed "; }});
        Drive(tap);
        // Waits long enough for a second or late callback to add its word, which the exact
        // comparison of the text would reveal.
        WaitSeconds(10);
    }
    EXPECT_EQ(outcomes, "failed completed ");
}

TEST_F(WholeGameTest, AContactMessageIsConfirmedOnlyOnceItIsWritten) {
    LaunchAsVeteran();
    EnterMenuPastTheOffer();
    // "héll" is four characters but five bytes in UTF-8, so its refusal shows that the length is
    // counted in characters. The added "o" makes five, which is enough.
    Drive(R"(tap settings
             tap contactUs
             tap contactMessage
             type héll
             tap sendMessage
             until "Message is too short"
             tap contactMessage
             type o)");
    // What the menu asked for as it woke is answered before the session ends.
    ASSERT_TRUE(StepUntil([] { return Find<BackendAPI>()->GetDataRequests() == 0; }));
    // With this ticket the server refuses the message, although its length is now right.
    BackendLink::Current().Client().SetSessionTicket("ended");
    Drive(R"(tap sendMessage
             until "The message could not be sent")");
    EXPECT_TRUE(Sees("sendMessage")) << "the message is kept for another try";

    // An ordinary call on the ended ticket brings up the notice whose button is tapped next.
    Find<BackendAPI>()->CloudAddCurrency("SC", 1);
    Drive(R"(tap logInAgain
             until scene Authentication)");
    EnterMenuPastTheOffer();
    Drive(R"(tap settings
             tap contactUs
             tap contactMessage
             type hello
             tap sendMessage
             until "Message Sent!")");
}

TEST_F(WholeGameTest, TheCommunityButtonNeedsAnAddressAndRewardsAnAccountOnce) {
    int gemsAtFirst = 0;
    // Both runs use the same account and data folder: the first earns the reward, the second finds
    // it already given.
    for (int run = 0; run < 2; ++run) {
        LaunchAsVeteran();
        EnterMenuPastTheOffer();
        Drive("tap settings\nuntil contactUs");
        EXPECT_FALSE(Sees("joinCommunity"));
        const int gems = Find<BackendAuthentication>()->Info().GetBalance("HC");
        // Keeps the first run's balance as the base for both runs.
        gemsAtFirst = run == 0 ? gems : gemsAtFirst;
        // False is expected in the first run, which compares the base with itself, and true in the
        // second, where the stored reward is part of the balance.
        EXPECT_EQ(gems > gemsAtFirst, run == 1);

        // The settings show no button of their own, so one with an address is made here.
        Spawn<JoinDiscordButton>("https://example.org/invite");
        Drive("tap joinCommunity\nwait 10\ntap joinCommunity\nwait 10");
        // The same total holds in both runs: the first gains 25 from two taps, and the second
        // starts with them and gains nothing.
        EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Hard), gemsAtFirst + 25);
        Restart();
    }
}

} // namespace
