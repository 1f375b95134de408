#include "multiplayer/feed/EventFeed.h"

#include "multiplayer/Stranger.h"
#include "multiplayer/feed/RealtimeChatClient.h"
#include "multiplayer/feed/RealtimeChatUI.h"
#include "support/SessionTest.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

class EventFeedTest : public SessionTest {
protected:
    void SetUp() override { LogInWithAllManagers(); }

    void EnterMenu() {
        LoadScene([](SceneBuilder& scene) {
            scene.Add<RealtimeChatClient>();
            scene.Add<RealtimeChatUI>();
        });
        ASSERT_TRUE(StepUntil([] { return Find<RealtimeChatClient>()->IsSubscribed(); }, 1));
    }

    const std::vector<std::string>& Lines() {
        Step(3);
        return Find<RealtimeChatUI>()->Messages();
    }

    std::unique_ptr<net::Connection> Send(const std::vector<json>& messages) {
        std::unique_ptr<net::Connection> connection = BackendLink::Current().Transport().Connect("chat");
        for (const json& message : messages)
            connection->Send(message.dump());
        Step(2);
        return connection;
    }

    static json Greeting(const net::AuthValues& login) {
        return {{"username", login.Username}, {"token", login.Token}, {"channel", "events"}, {"history", 30}};
    }

    void PublishAs(char device, const std::vector<std::string>& lines) {
        std::vector<json> messages{Greeting(LogInStranger(device))};
        for (const std::string& line : lines)
            messages.push_back({{"publish", line}});
        Send(messages);
    }
};

TEST_F(EventFeedTest, FeatsWaitForTheMenuAndOnlyRareOnesArePublished) {
    EventFeed::Boast(" climbed 12 tower floors");
    for (int count = 0; count < 40; ++count)
        EventFeed::Announce(" found item ", "Club", Rarity::Common);
    EventFeed::Announce(" unlocked pet ", "Whelp", Rarity::Heroic, {}, EventFeed::Unheard::Drop);
    EnterMenu();
    EventFeed::Announce(" found item ", "Cap", Rarity::Rare);
    EventFeed::Announce(" found item ", "Crown", Rarity::Epic);
    EXPECT_THAT(Lines(), ElementsAre("Rowan climbed 12 tower floors", "Rowan found item <color=purple>Crown</color>"));

    EnterMenu();
    EXPECT_EQ(Lines().size(), 2u) << "the history comes back, and nothing is published twice";
}

TEST_F(EventFeedTest, StrangersGetNoMarkupButColoursAndNoFlood) {
    EnterMenu();
    PublishAs('a',
              {"<size=900%>big\n<lt>news <color=#00ff00>ok</color><color=red x><sprite=\"a\">", std::string(301, 'x')});
    EXPECT_THAT(Lines(), ElementsAre("‹size=900%>big <lt>news <color=#00ff00>ok</color>‹color=red x>‹sprite=\"a\">"));

    PublishAs('b', std::vector<std::string>(100, "spam"));
    EXPECT_LT(Lines().size(), 30u);
    PublishAs('c', std::vector<std::string>(20, "more"));
    PublishAs('d', std::vector<std::string>(20, "last"));
    EXPECT_EQ(Lines().size(), 50u);
    EXPECT_EQ(Lines().back(), "last");
    EnterMenu();
    EXPECT_EQ(Lines().size(), 30u);
}

TEST_F(EventFeedTest, WhoeverDoesNotGreetWithTheirTokenIsShutOut) {
    EnterMenu();
    const json line{{"publish", "hello"}};
    for (const json& opening :
         {Greeting({LogInStranger().Username, "guess"}), line, json::array(), json{{"username", 1}}}) {
        const auto connection = Send({opening, line});
        EXPECT_EQ(connection->GetState(), net::Connection::State::Closed) << opening;
        EXPECT_EQ(connection->Receive(), std::nullopt);
    }
    EXPECT_TRUE(Lines().empty());
}

} // namespace
