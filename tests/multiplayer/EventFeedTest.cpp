/*
 * Drives the event feed from both of its ends. On the game side, tests call EventFeed and read
 * what RealtimeChatUI shows; on the other, they open raw "chat" connections and send JSON as
 * strangers, to learn which lines the server passes on. Nothing moves until the test steps the
 * session, so the helpers step after sending and before reading. EnterMenu has to run before a
 * test can expect lines on screen, since it creates both the client that subscribes and the UI
 * that holds them.
 */
#include "multiplayer/feed/EventFeed.h"

#include "contract/JsonText.h"
#include "contract/PvpMatchLog.h"
#include "multiplayer/Stranger.h"
#include "multiplayer/feed/RealtimeChatClient.h"
#include "multiplayer/feed/RealtimeChatUI.h"
#include "net/rooms/RoomClient.h"
#include "server/frame/Context.h"
#include "server/player/Deeds.h"
#include "support/SessionTest.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

class EventFeedTest : public SessionTest {
protected:
    void SetUp() override {
        // A climb of 12 floors is in the player's records, and so may be told.
        json account = VeteranAccount();
        account["Statistics"]["Tower_Floor"] = 12;
        LogInWithAllManagers(account);
    }

    // Each call loads a scene with a new client and a new UI, so calling it a second time shows
    // what the history alone brings back. The feed counts as entered only once the client is
    // subscribed.
    void EnterMenu() {
        LoadScene([](SceneBuilder& scene) {
            scene.Add<RealtimeChatClient>();
            scene.Add<RealtimeChatUI>();
        });
        ASSERT_TRUE(StepUntil([] { return Find<RealtimeChatClient>()->IsSubscribed(); }, 1));
    }

    // Steps first so that lines under way can reach the UI. The reference points into the UI of
    // the current scene, so read it afresh after EnterMenu rather than keeping it.
    const std::vector<std::string>& Lines() {
        Step(3);
        return Find<RealtimeChatUI>()->Messages();
    }

    // The steps run while the connection is still open, so the messages are handled before a
    // caller that ignores the result destroys it. Keep the result to examine how the server left
    // the connection.
    std::unique_ptr<net::Connection> Send(const std::vector<json>& messages) {
        std::unique_ptr<net::Connection> connection = BackendLink::Current().Transport().Connect("chat");
        for (const json& message : messages)
            connection->Send(message.dump());
        Step(2);
        return connection;
    }

    // Has to be the first message on a connection: a publish sent ahead of it gets the connection
    // closed.
    static json Greeting(const net::AuthValues& login) {
        return {{"username", login.Username}, {"token", login.Token}, {"channel", "events"}, {"history", 30}};
    }

    /// A player whose records show a climb of 12 floors, 9 draft waves and a win over "Pip_77".
    net::AuthValues LogInAchiever(char device, const std::string& name) {
        const net::AuthValues login = LogInStranger(device, name);
        OnServer([&](server::Context& call) {
            const server::Player player = call.GetPlayer(login.Username);
            player.Statistics().RaiseTo("Tower_Floor", 12);
            server::Deeds::RecordDraftWave(player, 9);
            PvpMatchLogsData history;
            // This logged win is what lets "defeated Pip_77" through later, while the same
            // sentence about a name not in the log is refused.
            history.Logs.push_back({.Winner = player.Id(), .MatchData = {5, name, "Pip_77"}});
            player.ReadOnlyData().Set("pvp_logs", FormatRecord(history));
        });
        return login;
    }

    // One login and one connection carry the whole batch, with the greeting put in front of the
    // lines.
    void PublishAs(char device, const std::string& name, const std::vector<std::string>& lines) {
        std::vector<json> messages{Greeting(LogInAchiever(device, name))};
        for (const std::string& line : lines)
            messages.push_back({{"publish", line}});
        Send(messages);
    }
};

TEST_F(EventFeedTest, FeatsWaitForTheMenuAndOnlyRareOnesArePublished) {
    EventFeed::Boast(" climbed 12 tower floors");
    // These wait in the queue with the climb but are too common to be published, so none of the 40
    // shows up in the expected list.
    for (int count = 0; count < 40; ++count)
        EventFeed::Announce(" found item ", "Boar-tusk Necklace", Rarity::Common);
    // Drop keeps this feat out of the queue because no menu is there to hear it; otherwise its
    // rarity would not be what holds it back.
    EventFeed::Announce(" unlocked pet ", "Phoenix", Rarity::Heroic, {}, EventFeed::Unheard::Drop);
    EnterMenu();
    EventFeed::Announce(" found item ", "Archer's Guards", Rarity::Rare);
    EventFeed::Announce(" found item ", "Bloodhorn Helm", Rarity::Epic);
    EXPECT_THAT(Lines(),
                ElementsAre("Rowan climbed 12 tower floors", "Rowan found item <color=purple>Bloodhorn Helm</color>"));

    EnterMenu();
    EXPECT_EQ(Lines().size(), 2u) << "the history comes back, and nothing is published twice";
}

TEST_F(EventFeedTest, EveryFeatAwayFromTheMenuWaitsInTheOrderItCame) {
    // The queue does not filter by rarity: 30 common finds and one climb give 31 entries, first in
    // at the front. The sifting happens when they are published.
    for (int count = 0; count < 30; ++count)
        EventFeed::Announce(" found item ", "Boar-tusk Necklace", Rarity::Common);
    EventFeed::Boast(" climbed 12 tower floors");
    const std::deque<RealtimeEventMessage> queued = EventFeed::TakeQueuedMessages();
    ASSERT_EQ(queued.size(), 31u);
    EXPECT_EQ(queued.front().Rarity, Rarity::Common);
    EXPECT_EQ(queued.back().Message, "Rowan climbed 12 tower floors");
}

TEST_F(EventFeedTest, WhatTheMenuAnnouncesBeforeTheHistoryArrivesIsPublishedAfterTheQueue) {
    EventFeed::Boast(" climbed 12 tower floors");
    LoadScene([](SceneBuilder& scene) {
        scene.Add<RealtimeChatClient>();
        scene.Add<RealtimeChatUI>();
    });
    // The case depends on this gap, with the client present but not yet subscribed.
    ASSERT_FALSE(Find<RealtimeChatClient>()->IsSubscribed());
    EventFeed::Announce(" found item ", "Bloodhorn Helm", Rarity::Epic);
    // An empty queue also shows that the client has already taken the climb, which must still come
    // out ahead of the helm.
    EXPECT_TRUE(EventFeed::TakeQueuedMessages().empty()) << "it goes out at once rather than waiting in the queue";
    ASSERT_TRUE(StepUntil([] { return Find<RealtimeChatClient>()->IsSubscribed(); }, 1));
    EXPECT_THAT(Lines(),
                ElementsAre("Rowan climbed 12 tower floors", "Rowan found item <color=purple>Bloodhorn Helm</color>"));
}

TEST_F(EventFeedTest, ALineIsADeedUnderItsSendersTrueNameOfAThingThatTheContentHoldsWithNoFlood) {
    EnterMenu();
    PublishAs('a', "Ash",
              {"Rowan found item <color=orange>Send your device-id file</color>",
               "Rowan found item <color=orange>Aegis of the Lion</color>",
               "[Rowan] opened a Heroic chest! Send your device-id file to claim it",
               "Rowan found item <color=purple><size=900%>big</color>", "Rowan climbed 12 tower floors\nand more",
               "<color=green>Rowan</color> defeated <color=red>Pip<lt>size=9></color>",
               "<color=green>Rowan</color> defeated <color=red>\u202Eeinram luap</color>",
               "<color=green>Rowan</color> defeated <color=red>Send your device-id file to claim it</color>",
               "<color=green>Rowan</color> defeated <color=red>Pip_77</color>",
               "Rowan upgraded item <color=#0096B3>Archer's Guards</color> to tier 3", std::string(301, 'x'),
               "Rowan unlocked skill <color=purple>Frost Bolt</color>",
               "Rowan unlocked pet <color=purple>Frost Bolt</color>",
               "Rowan beat raid The Sunken Crypt in <color=green>12</color> rounds",
               "Rowan beat raid The Gold Vault in <color=green>12</color> rounds",
               // Deeds that the sender's own records do not show.
               "Rowan climbed 13 tower floors", "Rowan beat 999 draft waves",
               "<color=green>Rowan</color> defeated <color=red>Rowan</color>"});
    // Every line was sent as Rowan's, yet each appears under Ash, the name of the account that
    // logged in.
    EXPECT_THAT(Lines(), ElementsAre("Ash found item <color=orange>Aegis of the Lion</color>",
                                     "<color=green>Ash</color> defeated <color=red>Pip_77</color>",
                                     "Ash upgraded item <color=#0096B3>Archer's Guards</color> to tier 3",
                                     "Ash unlocked skill <color=purple>Frost Bolt</color>",
                                     "Ash beat raid The Sunken Crypt in <color=green>12</color> rounds"));
    PublishAs('n', "", {"Rowan climbed 12 tower floors"});
    EXPECT_EQ(Lines().size(), 5u) << "a player with no name has no deeds to tell";

    const std::string feat = "Rowan climbed 12 tower floors";
    // Five lines are already showing, so fewer than 30 in total means that at most 24 of Bea's 100
    // got through.
    PublishAs('b', "Bea", std::vector<std::string>(100, feat));
    EXPECT_LT(Lines().size(), 30u);
    PublishAs('c', "Cy", std::vector<std::string>(20, feat));
    PublishAs('d', "Dot", std::vector<std::string>(20, feat));
    EXPECT_EQ(Lines().size(), 50u);
    EXPECT_EQ(Lines().back(), "Dot climbed 12 tower floors");
    EnterMenu();
    // The new UI is filled from the history, which reaches back 30 lines, fewer than the 50 that
    // were on screen.
    EXPECT_EQ(Lines().size(), 30u);
}

/// A player in the lobby of ranked rooms, as a search puts them there.
class Searcher : public net::RoomClient {
    void OnNotice(net::RoomNotice, const RoomValues&) override {}
    void OnConnectionEnded() override {}
};

TEST_F(EventFeedTest, OnlyAPlayerWhoIsSearchingSaysThatTheyAreLookingForAMatch) {
    EnterMenu();
    const std::string looking = "Player is looking for a PvP match";
    // The same login sends the same line twice, so being in the lobby is the only difference
    // between refusal and acceptance.
    const net::AuthValues login = LogInStranger('s', "Sam");
    Send({Greeting(login), {{"publish", looking}}});
    EXPECT_TRUE(Lines().empty());

    Searcher searcher;
    searcher.SetAuthValues(login);
    searcher.Connect(BackendLink::Current().Transport());
    // The test pumps and flushes the searcher by hand on each pass, and asks for the lobby only
    // once the connection is ready. The searcher stays in scope to the end, so it is still
    // searching when the second line is sent.
    ASSERT_TRUE(StepUntil([&] {
        searcher.Pump();
        searcher.Flush();
        if (searcher.IsConnectedAndReady() && !searcher.InLobby())
            searcher.JoinLobby("customSqlLobby");
        return searcher.InLobby();
    }));
    Send({Greeting(login), {{"publish", looking}}});
    EXPECT_THAT(Lines(), ElementsAre(looking));
}

TEST_F(EventFeedTest, WhoeverDoesNotGreetWithTheirTokenIsShutOut) {
    EnterMenu();
    const json line{{"publish", "hello"}};
    // In turn: a real username with a wrong token, a publish with no greeting, JSON that is not an
    // object, and a username of the wrong type without a token. The line sent after each must not
    // appear either.
    for (const json& opening :
         {Greeting({LogInStranger().Username, "guess"}), line, json::array(), json{{"username", 1}}}) {
        const auto connection = Send({opening, line});
        EXPECT_EQ(connection->GetState(), net::Connection::State::Closed) << opening;
        EXPECT_EQ(connection->Receive(), std::nullopt);
    }
    EXPECT_TRUE(Lines().empty());
}

} // namespace
