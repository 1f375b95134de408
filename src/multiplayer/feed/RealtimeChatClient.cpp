/*
 * Runs the feed connection by polling: OnStart opens it, and each OnUpdate drains the incoming
 * messages, then acts on the connection's state. Once open, the client sends its greeting first
 * and the queued lines after it; on a close it resets its flags and makes no new attempt. Greeted
 * means that the greeting was sent, subscribed that the server's first message list came back.
 */
#include "multiplayer/feed/RealtimeChatClient.h"

#include "contract/ChatWire.h"
#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendLink.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

RealtimeChatClient::RealtimeChatClient() = default;
RealtimeChatClient::~RealtimeChatClient() = default;

void RealtimeChatClient::OnStart() {
    const auto setting = Find<BackendAuthentication>()->Info().FindTitleData(GameStatics::KEY_EVENT_RARITY);
    // A missing or unreadable setting gives 0, and a negative one switches the feed off, as no
    // connection is made.
    m_MinRarity = TextParsing::ParseInt(setting.value_or("")).value_or(0);
    EventFeed::OnAnnounced().Subscribe(this, &RealtimeChatClient::SendEvent);
    if (m_MinRarity >= 0)
        m_Connection = BackendLink::Current().Transport().Connect(ChatWire::Service);
}

void RealtimeChatClient::OnUpdate() {
    if (!m_Connection)
        return;
    // Read before the state is checked, so messages that arrived ahead of a close are still
    // delivered.
    while (const std::optional<std::string> message = m_Connection->Receive())
        Receive(*message);
    const net::Connection::State state = m_Connection->GetState();
    // The flag changes only once the state is open, and before the queue is sent, because
    // SendEvent drops lines while it is false.
    if (state == net::Connection::State::Open && !std::exchange(m_HasGreeted, true)) {
        Subscribe();
        for (const RealtimeEventMessage& queued : EventFeed::TakeQueuedMessages())
            SendEvent(queued.Message, queued.Rarity);
    }
    if (state == net::Connection::State::Closed) {
        m_Connection.reset();
        // SendEvent tests this flag before it uses the connection, so it must be false once the
        // pointer is empty.
        m_HasGreeted = false;
        m_IsSubscribed = false;
        OnStateChanged.Raise(false);
    }
}

// The feed knows its speaker by the room login's player id and token: a display name alone is anyone's to claim, and
// would let any client post as any player.
void RealtimeChatClient::Subscribe() {
    const net::AuthValues& login = RealtimeClient::Current().GetAuthValues();
    const nlohmann::json greeting{{"username", login.Username},
                                  {"token", login.Token},
                                  {"channel", ChatWire::EventChannel},
                                  {"history", ChatWire::HistoryLength}};
    m_Connection->Send(greeting.dump());
}

void RealtimeChatClient::Receive(const std::string& message) {
    // With exceptions off, bad JSON gives a discarded value that contains no key, so the message
    // is ignored.
    const auto json = nlohmann::json::parse(message, nullptr, false);
    if (!json.contains("messages"))
        return;
    // Even an empty list counts as confirmation.
    if (!std::exchange(m_IsSubscribed, true))
        OnStateChanged.Raise(true);
    std::vector<std::string> lines;
    for (const nlohmann::json& line : json["messages"]) {
        if (line.is_string())
            lines.push_back(line);
    }
    if (!lines.empty())
        OnGotMessages.Raise(lines);
}

void RealtimeChatClient::SendEvent(const std::string& text, Rarity rarity) {
    // Before the connection is open, or with the feed switched off, the line is lost.
    if (m_HasGreeted && static_cast<int>(rarity) >= m_MinRarity)
        m_Connection->Send(nlohmann::json{{"publish", text}}.dump());
}
