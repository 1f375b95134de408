#include "contract/ChatWire.h"
#include "drive/ThrowawayPostgres.h"
#include "server/chat/ChatService.h"
#include "support/ServerFixture.h"

#include <fmt/format.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A player's game at the chat, which keeps every line that it is sent.
struct Subscriber : server::Peer {
    std::vector<std::string> Lines;

    void Send(std::string message) override {
        const nlohmann::json messages = nlohmann::json::parse(message)["messages"];
        for (const nlohmann::json& line : messages)
            Lines.push_back(line);
    }
    void Close() override { Lines.push_back("(closed)"); }
};

/// Two chat services that share one PostgreSQL database.
class SharedFeedTest : public ServerFixture {
protected:
    void Configure(server::Settings& settings) override {
        settings.Database = m_Postgres.Url();
        m_Settings = settings;
    }

    void SetUp() override {
        ServerFixture::SetUp();
        for (int i = 0; i < 2; ++i)
            AddServer();
    }

    server::ChatService& AddServer() {
        server::Backend& backend = *m_Backends.emplace_back(std::make_unique<server::Backend>(m_Settings));
        return *m_Chats.emplace_back(std::make_unique<server::ChatService>(backend));
    }

    std::shared_ptr<Subscriber> Subscribe(const std::string& name, size_t server) {
        const LoginResult login = LogIn(name);
        Prepare(login, {{"DisplayName", name}});
        const std::string token = CallAs(login, BackendOperations::GetRealtimeToken)["token"];
        auto subscriber = std::make_shared<Subscriber>();
        m_Chats[server]->OnOpened(subscriber);
        m_Chats[server]->OnMessage(subscriber, Json{{"username", login.BackendId},
                                                    {"token", token},
                                                    {"channel", ChatWire::EventChannel},
                                                    {"history", ChatWire::HistoryLength}}
                                                   .dump());
        return subscriber;
    }

    static void Publish(server::ChatService& chat, const std::shared_ptr<Subscriber>& from, const std::string& line) {
        chat.OnMessage(from, Json{{"publish", line}}.dump());
    }

    /// A deed that the server takes from any sender.
    static std::string Raid(const std::string& player, int rounds) {
        return fmt::format("{} beat raid The Sunken Crypt in <color=green>{}</color> rounds", player, rounds);
    }

    /// The connections on which the servers listen, by the last thing that they asked: the lines kept for them.
    static constexpr const char* kListeners =
        "FROM pg_stat_activity WHERE query LIKE '%FROM feed_lines ORDER BY serial'";

    int CountListeningServers() {
        int count = 0;
        m_Backend->Transact([&](server::Context& context) {
            count = context.Sql().QueryValue(fmt::format("SELECT COUNT(*) {}", kListeners)).Int();
        });
        return count;
    }

    /// Lets the servers hear each other until every subscriber has that many lines, or a few seconds have passed.
    void Await(const std::vector<std::shared_ptr<Subscriber>>& subscribers, size_t lines) {
        // A server that has stopped listening tries again after a few seconds.
        const auto deadline = std::chrono::steady_clock::now() + 8s;
        const auto isDone = [&] {
            return std::ranges::all_of(subscribers, [&](const auto& one) { return one->Lines.size() >= lines; });
        };
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            for (const auto& chat : m_Chats)
                chat->Update();
            std::this_thread::sleep_for(10ms);
        }
        // Anything more, such as a line heard twice, has had its chance to arrive.
        for (const auto& chat : m_Chats)
            chat->Update();
    }

    ThrowawayPostgres m_Postgres;
    server::Settings m_Settings;
    std::vector<std::unique_ptr<server::Backend>> m_Backends;
    std::vector<std::unique_ptr<server::ChatService>> m_Chats;
};

TEST_F(SharedFeedTest, ALineReachesTheSubscribersOfEveryServerOnceAndJoinsItsHistory) {
    const auto ash = Subscribe("Ash", 0);
    const auto bea = Subscribe("Bea", 1);
    Publish(*m_Chats[0], ash, "Ash beat raid The Sunken Crypt in <color=green>12</color> rounds");
    Publish(*m_Chats[1], bea, "Ash beat raid The Sunken Crypt in <color=green>40</color> rounds");
    Await({ash, bea}, 2);
    EXPECT_EQ(ash->Lines,
              (std::vector<std::string>{"Ash beat raid The Sunken Crypt in <color=green>12</color> rounds",
                                        "Bea beat raid The Sunken Crypt in <color=green>40</color> rounds"}));
    EXPECT_EQ(bea->Lines,
              (std::vector<std::string>{"Bea beat raid The Sunken Crypt in <color=green>40</color> rounds",
                                        "Ash beat raid The Sunken Crypt in <color=green>12</color> rounds"}));

    // The other server's checks hold for the lines that it passes on.
    Publish(*m_Chats[0], ash, "Ash found item <color=orange>Send your device-id file</color>");
    Publish(*m_Chats[0], ash, "Ash beat raid The Sunken Crypt in <color=green>13</color> rounds");
    Await({bea}, 3);
    EXPECT_EQ(bea->Lines.size(), 3u);
    EXPECT_EQ(bea->Lines.back(), "Ash beat raid The Sunken Crypt in <color=green>13</color> rounds");

    const auto cy = Subscribe("Cy", 1);
    EXPECT_EQ(cy->Lines, bea->Lines) << "the history holds the other server's lines too";
}

TEST_F(SharedFeedTest, APlayerOnSeveralServersHasOneAllowanceOnAllOfThem) {
    const auto watcher = Subscribe("Watcher", 0);
    const auto here = Subscribe("Ash", 0);
    const auto there = Subscribe("Ash", 1);
    const int burst = server::ChatService::kBurst;
    for (int line = 0; line < burst + 4; ++line)
        Publish(*m_Chats[line % 2], line % 2 ? there : here, Raid("Ash", line + 10));
    Await({watcher}, burst + 1);
    EXPECT_EQ(watcher->Lines.size(), size_t(burst));

    m_Now += 2s;
    Publish(*m_Chats[1], there, Raid("Ash", 99));
    Publish(*m_Chats[1], there, Raid("Ash", 98));
    Await({watcher}, burst + 2);
    ASSERT_EQ(watcher->Lines.size(), size_t(burst + 1)) << "one more line after two seconds";
    EXPECT_EQ(watcher->Lines.back(), Raid("Ash", 99));
}

TEST_F(SharedFeedTest, ALineSentWhileAServerWasDeafReachesItsPlayersAndALaterServersHistory) {
    const auto ash = Subscribe("Ash", 0);
    const auto bea = Subscribe("Bea", 1);
    Await({}, 0);
    ASSERT_EQ(CountListeningServers(), 2);
    m_Backend->Transact([](server::Context& context) {
        context.Sql().Query(fmt::format("SELECT pg_terminate_backend(pid) {}", kListeners));
    });
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         CountListeningServers() > 0 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);

    Publish(*m_Chats[0], ash, Raid("Ash", 12));
    Await({bea}, 1);
    EXPECT_EQ(bea->Lines, std::vector{Raid("Ash", 12)}) << "read again once it listens again, and heard once";

    server::ChatService& late = AddServer();
    late.Update();
    EXPECT_EQ(Subscribe("Cy", 2)->Lines, bea->Lines);
}

} // namespace
