#include "contract/ChatWire.h"
#include "drive/ThrowawayPostgres.h"
#include "server/chat/ChatService.h"
#include "support/ServerFixture.h"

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
        for (int i = 0; i < 2; ++i) {
            server::Backend& backend = *m_Backends.emplace_back(std::make_unique<server::Backend>(m_Settings));
            m_Chats.push_back(std::make_unique<server::ChatService>(backend));
        }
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

    /// Lets the servers hear each other until every subscriber has that many lines, or a few seconds have passed.
    void Await(const std::vector<std::shared_ptr<Subscriber>>& subscribers, size_t lines) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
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

} // namespace
