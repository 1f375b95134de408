/*
 * Drives the arena's menus against a running server: the shop, the fades, the search, the room
 * browser, the room form and the event feed. The tests of the fixture mostly start with EnterMenu,
 * then send short scripts of taps and waits to Drive, and finally compare what the screen, the
 * realtime client or the stored account says. Where the order of fades matters, a test subscribes
 * to UITransition just before the step it is interested in, so earlier fades are not counted. The
 * list of joinable rooms is also tested without a screen, by handing made-up rooms to BuildRows.
 */
#include "board/layouts/GameMaps.h"
#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "drive/ScriptedDuelist.h"
#include "engine/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/transitions/UITransition.h"
#include "multiplayer/Stranger.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/menu/RealtimeQuickPlayUI.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "multiplayer/rooms/RealtimeJoinRoomUI.h"
#include "multiplayer/shop/PvpShop.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "server/frame/Context.h"
#include "server/player/Deeds.h"
#include "session/gateway/BackendLink.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneNames.h"
#include "support/Pictures.h"
#include "support/SessionTest.h"

#include <QQuickItem>

namespace {

class ArenaScreensTest : public SessionScreenTest {
protected:
    // The changes are merged into the veteran account key by key, so {"Currencies": {"TK": 500}}
    // sets that one currency and leaves the others as they were. A null in a merge patch would
    // remove its key.
    void EnterMenu(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json account = VeteranAccount();
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        Scenes::Load(SceneNames::MainMenu);
        WaitSeconds(2);
    }

    // Expects the shop to be open already, as it starts by tapping a ware. The script waits for a
    // toast before the text is read, since the answer to a purchase takes time to come.
    std::string ToastOfBuying(int wearableId) {
        Drive(fmt::format("tap ware{}\ntap buyItem\nuntil toast", wearableId));
        return Find<TimedPopupUI>()->LastText();
    }
};

TEST_F(ArenaScreensTest, TheShopTakesTokensAndRefusesWhatIsOwnedOrTooDear) {
    EnterMenu({{"Currencies", {{"TK", 500}}}});
    for (const Obtainable& item : Find<PvpShop>()->GetItems())
        EXPECT_EQ(item->CurrencyType, CurrencyType::PvPToken) << item->GetName();
    Tracked listener;
    std::vector<PurchaseResult> results;
    Find<PvpShop>()->OnItemPurchased.Subscribe(
        &listener, [&](PurchaseResult result, const Obtainable&) { results.push_back(result); });

    Drive("tap pvpButton\ntap ware2107\ntap buyItem\ntap obtainedItem");
    EXPECT_EQ(ToastOfBuying(2107), "Already owned");
    EXPECT_EQ(ToastOfBuying(2106), "Purchase failed");
    Drive("tap ware700\ntap confirmPurchase\ntap obtainedItem\nexpect /pvpTokens 20");
    using enum PurchaseResult;
    // Three results for four attempts: 2107 is bought, refused as owned the second time, and 2106
    // is too dear for what is left. The later purchase of ware 700 adds no result here, though it
    // does lower the balance to 20.
    EXPECT_EQ(results, (std::vector{Success, FailAlreadyOwned, FailNoCurrency}))
        << "the wares that are not wearable go through the store's own offer";

    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["Currencies"]["TK"], 20);
    EXPECT_EQ(stored["ReadOnlyData"]["tickets"], "13");
    EXPECT_EQ(stored["Inventory"].back()["ItemId"], "2107");
}

TEST_F(ArenaScreensTest, TheArenaOpensAndClosesBehindFadesOfItsOwn) {
    EnterMenu();
    Tracked listener;
    std::vector<int> fades;
    Find<UITransition>()->OnTransitionFinished.Subscribe(&listener, [&](int id) { fades.push_back(id); });
    Drive("tap pvpButton\nuntil playClassic\nwait 1\nback\nuntil pvpButton\nwait 1");
    using namespace TransitionID;
    // Opening and closing take two fades each, one that covers the screen and one that uncovers
    // it, so four ids come in this fixed order. The waits of a second in the script give the
    // second fade of each pair time to finish.
    EXPECT_THAT(fades, testing::ElementsAre(PvpUIOpenID, PvpUIOutOpenID, PvpUICloseID, PvpUIOutCloseID));
}

TEST_F(ArenaScreensTest, TheBackKeyClosesTheArenaUnderASearchAndAsksNothingUntilTheSearchEnds) {
    EnterMenu();
    // The first back closes the arena while the search stays up. A second back during the search
    // must not bring up the question about quitting, and the same key does bring it up once the
    // search has been cancelled.
    Drive("tap pvpButton\ntap playClassic\nuntil \"Searching for opponent...\"\nback\nuntil gone playClassic");
    EXPECT_TRUE(Find<RealtimeQuickPlayUI>()->IsShown()) << "the search goes on";
    Drive("back\nwait 1");
    EXPECT_FALSE(Sees("quitGame"));
    Drive("tap cancelSearch\nuntil gone cancelSearch\nback\nuntil quitGame");
}

TEST(RoomRowsTest, ListsOnlyFriendlyRoomsOfThisBuildWithASeatLeft) {
    // As the lobby shows a friendly room.
    const auto friendly = [](std::optional<int> mode, int version = GameConfigurations::MultiplayerVersion,
                             int rules = MatchSettings::GetRulesChecksum()) {
        RoomProperties shown{{RoomKeys::Version, version}, {RoomKeys::Rules, rules}};
        if (mode)
            shown[RoomKeys::GameMode] = *mode;
        return shown;
    };
    // A room that shows a rating counts as ranked and so has no place in the list of friendly
    // ones.
    RoomProperties ranked = friendly(int(GameMode::Multiplayer_Classic));
    ranked[RoomKeys::Elo] = 1000;
    // Two of the eight survive. duel-2 is full, duel-3 has no seats at all, duel-5 carries a
    // rating, duel-6 another version, duel-7 a checksum that is one too high, and duel-8 shows no
    // properties. duel-4 stays although it names no mode, and its row then reads Adventure.
    const std::vector<net::RoomInfo> rooms{
        {"duel-1", 1, 2, friendly(int(GameMode::Multiplayer_Skill))},
        {"duel-2", 2, 2, friendly(int(GameMode::Multiplayer_Classic))},
        {"duel-3", 0, 0, friendly(int(GameMode::Multiplayer_Classic))},
        {"duel-4", 1, 2, friendly(std::nullopt)},
        {"duel-5", 1, 2, ranked},
        {"duel-6", 1, 2, friendly(int(GameMode::Multiplayer_Classic), 19)},
        {"duel-7", 1, 2, friendly(int(GameMode::Multiplayer_Classic), 20, MatchSettings::GetRulesChecksum() + 1)},
        {"duel-8", 1, 2, {}},
    };
    const std::vector<ui::Props> expected{{{"name", "duel-1"}, {"players", "1/2"}, {"mode", "Multiplayer_Skill"}},
                                          {{"name", "duel-4"}, {"players", "1/2"}, {"mode", "Adventure"}}};
    EXPECT_EQ(RealtimeJoinRoomUI::BuildRows(rooms), expected);
}

TEST_F(ArenaScreensTest, ARoomOfOnesOwnIsOpenedFromTheBrowserAndLeftAgain) {
    EnterMenu();
    Drive("tap pvpButton\nuntil playClassic\nwait 1");
    Tracked listener;
    std::vector<int> fades;
    // Subscribed after the arena has opened and settled, so the list holds just the two fades of
    // the room browser.
    Find<UITransition>()->OnTransitionFinished.Subscribe(&listener, [&](int id) { fades.push_back(id); });
    Drive("tap arenaRooms\nuntil \"No rooms found\"");
    EXPECT_THAT(fades, testing::ElementsAre(TransitionID::RoomTransInOpenID, TransitionID::RoomTransOutOpenID));
    Drive("tap createRoom\ntap confirmRoom\nuntil \"Waiting for an opponent...\"");
    EXPECT_TRUE(RealtimeClient::Current().InRoom());
    Drive("tap leaveRoom\nuntil confirmRoom");
    EXPECT_FALSE(RealtimeClient::Current().InRoom());
}

TEST_F(ArenaScreensTest, ARoomThatFillsBeforeItIsJoinedUncoversTheScreenAndIsListedNoMore) {
    EnterMenu();
    ScriptedDuelist host;
    ScriptedDuelist guest;
    Tracked listener;
    for (ScriptedDuelist* duelist : {&host, &guest}) {
        // The letters give host and guest different logins, so the server sees two players.
        duelist->SetAuthValues(LogInStranger(duelist == &host ? 'h' : 'g'));
        duelist->Connect(BackendLink::Current().Transport());
        // The pointer is captured by value because the loop variable is gone by the time a frame
        // ends. The duelists move only while frames run, which is why waits stand between their
        // actions and the checks.
        Engine::Current().OnFrameEnd.Subscribe(&listener, [duelist] {
            duelist->Pump();
            duelist->Flush();
        });
    }
    WaitSeconds(0.1f);
    host.CreateRoom(RoomKeys::Lobby,
                    MatchSettings::GetRoomOptions(int(GameMode::Multiplayer_Classic), 60, 3, "pvp_meadow"));
    Drive("tap pvpButton\nuntil playClassic\nwait 1\ntap arenaRooms\nwait 2\ntap refreshRooms\nuntil joinRoom0");
    std::vector<int> fades;
    // From here on the one fade expected is the one that uncovers the screen after the failed
    // join.
    Find<UITransition>()->OnTransitionFinished.Subscribe(&listener, [&](int id) { fades.push_back(id); });
    // The guest takes the last seat while the browser still shows the row from its last refresh.
    // The short wait lets that join reach the server first; otherwise the tap on joinRoom0 could
    // win the seat and the test would prove nothing.
    guest.JoinRoom(RoomKeys::Lobby, host.CurrentRoom()->Name);
    WaitSeconds(0.2f);
    Drive("tap joinRoom0\nuntil \"No rooms found\"");
    EXPECT_THAT(fades, testing::ElementsAre(TransitionID::FadeOutTransitionID));
    EXPECT_FALSE(RealtimeClient::Current().InRoom());
    host.Disconnect();
    guest.Disconnect();
}

TEST_F(ArenaScreensTest, TheRoomFormOffersEveryModeAndSideButOpensOnlyADuelOfTwo) {
    EnterMenu();
    Drive("tap pvpButton\nuntil playClassic\nwait 1\ntap arenaRooms\nuntil \"No rooms found\"\ntap createRoom");
    Drive("until \"Multiplayer_Classic\"");
    // A missing item gives an empty list, so a wrong name fails the comparison instead of crashing
    // the test.
    const auto options = [this](const char* name) {
        const QQuickItem* choice = FindItem(GetDriver().Display().Canvas(), name);
        return choice ? choice->property("options").toStringList() : QStringList{};
    };
    // The order counts as well as the names, since the options are tapped by index further down: 7
    // is Raid and 5 is Multiplayer_Classic, counting from 0.
    EXPECT_EQ(options("modeChoice").join(","),
              "Adventure,Challenge,Tutorial,Multiplayer_Skill,Tower,Multiplayer_Classic,Multiplayer_Bot,Raid,Draft,"
              "GodFight");
    EXPECT_EQ(options("mapChoice").size(), std::ssize(GameMaps::Get().GetPlayableMapNames()));
    Drive("tap playersChoice\nuntil \"2v2\"\ntap playersChoice");
    // A choice that no duel of two plays, and the one that puts it right again.
    for (const auto& [menu, unplayable, playable] : {std::tuple{"modeChoice", 7, 5}, {"playersChoice", 1, 0}}) {
        SCOPED_TRACE(menu);
        // With "modeChoice" and 7 the script taps modeChoice, then modeChoiceOption7, then
        // confirmRoom. Each bad choice is put right before the next is tried, so each refusal
        // comes from one field alone.
        Drive(fmt::format("tap {0}\ntap {0}Option{1}\ntap confirmRoom", menu, unplayable));
        Drive("until \"Only a duel of two, Classic or Skill, on an arena\"");
        EXPECT_FALSE(RealtimeClient::Current().InRoom());
        Drive(fmt::format("tap {0}\ntap {0}Option{1}", menu, playable));
    }
    Drive("tap confirmRoom\nuntil \"Waiting for an opponent...\"");
    EXPECT_TRUE(RealtimeClient::Current().InRoom());
}

TEST_F(ArenaScreensTest, TheArenaIsShutBelowItsLevel) {
    EnterMenu({{"Statistics", {{"Experience", 0}}}});
    EXPECT_FALSE(Sees("pvpButton"));
    // The card exists although Sees says no to it, so it is looked up directly to tell a locked
    // card from one that is missing.
    const QQuickItem* card = FindItem(GetDriver().Display().Canvas(), "pvpButton");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->property("padlocked").toBool()) << "the level's padlock";
}

TEST_F(ArenaScreensTest, TheArenaCardIsShutUntilTheServerSaysThatOnlinePlayIsOpen) {
    LogInWithAllManagers(VeteranAccount());
    Scenes::Load(SceneNames::MainMenu);
    // A single step builds the menu but leaves no time for the server's answer. The card must then
    // be locked without a padlock, because the padlock stands for a level that is too low and this
    // account's level is high enough.
    Step();
    // Looks the item up anew at each call, so no pointer is kept across the two seconds of
    // waiting.
    const auto card = [this] { return FindItem(GetDriver().Display().Canvas(), "pvpButton"); };
    ASSERT_TRUE(card());
    EXPECT_TRUE(card()->property("locked").toBool());
    EXPECT_FALSE(card()->property("padlocked").toBool());
    EXPECT_EQ(card()->property("caption").toString(), "");
    WaitSeconds(2);
    EXPECT_FALSE(card()->property("locked").toBool()) << "open for a veteran";
}

TEST_F(ArenaScreensTest, ADrawShowsItsOwnPayAndNoChangeOfRating) {
    EnterMenu();
    // No duel is played here. What one would leave behind for the end scene is written by hand
    // before the scene loads: the mode, the opponent's name and the result.
    Prefs::SetInt("rnkd", static_cast<int>(GameMode::Multiplayer_Classic));
    RankedMatchData::SaveOpponentName("Ash");
    RankedMatchData::SetMatchEnd(MatchResult::Draw);
    Scenes::Load(RankedScenes::MatchEnd);
    // Both ratings still read 1000 after the draw, while the tokens and the experience are paid.
    for (const char* text : {"Draw", "+5", "+200 XP", "Rowan (1000)", "Ash (1000)"})
        Drive(fmt::format("until \"{}\"", text));
    Drive("tap reportPlayer\nuntil gone reportPlayer");
}

TEST_F(ArenaScreensTest, TheFeedAppearsWithItsFirstLineAndOpensOnATap) {
    EnterMenu();
    EXPECT_FALSE(Sees("eventFeed"));
    OnServer([](server::Context& call) {
        // The deed is entered on the server with the same count of 7 that the boast then claims.
        server::Deeds::RecordDraftWave(call.GetPlayer(Find<BackendAuthentication>()->GetPlayerId()), 7);
    });
    // The text starts with a space because the player's name is put in front of it, giving "Rowan
    // beat 7 draft waves".
    EventFeed::Boast(" beat 7 draft waves");
    Drive("tap eventFeed\nuntil \"Events\"\nuntil \"Rowan beat 7 draft waves\"");
}

} // namespace
