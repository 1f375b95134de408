/*
 * Runs the feed's channel for its connected listeners. A peer's first message must be a greeting
 * that Greet accepts, and each later one is a report for Publish, which checks the allowance, has
 * FeedLines rebuild the line and delivers it. Where the database is shared, SharedFeed carries
 * lines between servers, and Update brings in those of the others. Each delivered line also enters
 * a bounded history, from which newcomers are served.
 */
#include "server/chat/ChatService.h"

#include "contract/ChatWire.h"
#include "server/chat/FeedLines.h"
#include "server/frame/Log.h"
#include "server/rooms/RealtimeTokens.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr size_t kMaxTextBytes = 4096;
constexpr double kLinesPerSecond = 0.5;
constexpr size_t kMaxAllowances = 10'000;

std::string Encode(const std::vector<std::string>& lines) {
    return Json{{"messages", lines}}.dump();
}

void Define(Registry& registry) {
    // Read as the server starts, so that a fault stops it there and the lines never wait for it.
    registry.GetContent().Get<FeedSubjects>();
    registry.Service(ChatWire::Service, [](Backend& backend) { return std::make_unique<ChatService>(backend); });
}

const Topic ChatTopic("chat", Define);

} // namespace

ChatService::ChatService(Backend& backend) : m_Backend(backend) {
    const std::string& database = backend.GetWorld().Setup.Database;
    if (IsSharedAddress(database)) {
        m_OtherServers = std::make_unique<SharedFeed>(database, kMaxTextBytes, backend.GetWorld().Setup.Wake);
    }
}

void ChatService::OnMessage(const PeerRef& peer, std::string message) {
    const std::optional<Json> json = net::ParseUntrusted(message);
    if (!json || !json->is_object())
        return peer->Close();
    try {
        const Arguments request(*json);
        // Being in m_Listeners is what marks a peer as greeted, so nobody can publish before Greet
        // has succeeded.
        if (const auto listener = m_Listeners.find(peer); listener != m_Listeners.end())
            Publish(listener->second, request.Text("publish", kMaxTextBytes));
        else if (!Greet(peer, request))
            peer->Close();
    } catch (const Refusal&) {
        peer->Close();
    }
}

bool ChatService::Greet(const PeerRef& peer, const Arguments& greeting) {
    const std::string playerId = greeting.Text("username");
    const size_t wanted = greeting.Int("history", 0, ChatWire::HistoryLength);
    bool isKnown = false;
    m_Backend.Transact(
        [&](Context& call) { isKnown = FindTokenHolder(call, playerId, greeting.Text("token")).has_value(); });
    if (!isKnown || greeting.Text("channel") != ChatWire::EventChannel)
        return false;
    m_Listeners[peer] = playerId;
    // Sends the newest lines, oldest first, and no more than there are: 50 wanted with 12 held
    // sends 12.
    peer->Send(Encode({m_History.end() - std::min(wanted, m_History.size()), m_History.end()}));
    return true;
}

void ChatService::Publish(const std::string& playerId, const std::string& text) {
    // Dropped before the allowance is touched, so such a text costs the player nothing; a report
    // that Rebuild turns down later has already cost one.
    if (text.empty() || text.size() > kMaxLineBytes)
        return;
    bool isAllowed = false;
    Deeds sender;
    m_Backend.Transact([&](Context& call) {
        isAllowed = TakeAllowance(call, playerId);
        if (const auto player = call.FindPlayer(playerId); player && isAllowed)
            sender = Deeds::Of(*player);
    });
    if (!isAllowed)
        return;
    // Has to follow the transaction, where assigning the deeds replaces the whole struct.
    sender.IsSearching = m_Backend.Searchers().contains(playerId);
    const std::optional<std::string> line =
        FeedLines::Rebuild(text, sender, m_Backend.GetWorld().Files.Get<FeedSubjects>());
    if (!line)
        return;
    Deliver(*line);
    // The others keep the same history, and pass the line on as they would their own.
    if (m_OtherServers)
        m_OtherServers->Announce(m_Backend, *line);
}

bool ChatService::TakeAllowance(Context& call, const std::string& playerId) {
    if (m_OtherServers)
        return m_OtherServers->TakeAllowance(call, playerId, kLinesPerSecond, kBurst);
    if (m_Allowances.size() > kMaxAllowances)
        m_Allowances.clear();
    // An existing limit is kept, and only a player without one gets a new one with the full burst.
    return m_Allowances.try_emplace(playerId, kLinesPerSecond, kBurst).first->second.TryTake();
}

void ChatService::Update() {
    if (!m_OtherServers)
        return;
    const SharedFeed::Heard heard = m_OtherServers->Take();
    // Earlier lines only fill the history, ahead of the new ones to keep the order; current
    // listeners are not sent them.
    for (const std::string& line : heard.Earlier)
        Remember(line);
    // Delivered without Announce, so a line heard from another server is not sent round again.
    for (const std::string& line : heard.New)
        Deliver(line);
}

void ChatService::Remember(const std::string& line) {
    m_History.push_back(line);
    if (m_History.size() > ChatWire::HistoryLength)
        m_History.pop_front();
}

void ChatService::Deliver(const std::string& line) {
    Remember(line);
    // Encoded once for all listeners, the sender among them.
    const std::string message = Encode({line});
    for (const auto& [listener, id] : m_Listeners)
        listener->Send(message);
}

} // namespace server
