#include "server/chat/ChatService.h"

#include "contract/ChatWire.h"
#include "server/chat/FeedLines.h"
#include "server/rooms/RealtimeTokens.h"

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

void ChatService::OnMessage(const PeerRef& peer, std::string message) {
    const std::optional<Json> json = net::ParseUntrusted(message);
    if (!json || !json->is_object())
        return peer->Close();
    try {
        const Arguments request(*json);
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
    peer->Send(Encode({m_History.end() - std::min(wanted, m_History.size()), m_History.end()}));
    return true;
}

void ChatService::Publish(const std::string& playerId, const std::string& text) {
    if (m_Allowances.size() > kMaxAllowances)
        m_Allowances.clear();
    RateLimit& allowance = m_Allowances.try_emplace(playerId, kLinesPerSecond, kBurst).first->second;
    if (text.empty() || text.size() > kMaxLineBytes || !allowance.TryTake())
        return;
    Deeds sender;
    m_Backend.Transact([&](Context& call) {
        if (const auto player = call.FindPlayer(playerId))
            sender = Deeds::Of(*player);
    });
    sender.IsSearching = m_Backend.Searchers().contains(playerId);
    const std::optional<std::string> line =
        FeedLines::Rebuild(text, sender, m_Backend.GetWorld().Files.Get<FeedSubjects>());
    if (!line)
        return;
    m_History.push_back(*line);
    if (m_History.size() > ChatWire::HistoryLength)
        m_History.pop_front();
    const std::string message = Encode({m_History.back()});
    for (const auto& [listener, id] : m_Listeners)
        listener->Send(message);
}

} // namespace server
