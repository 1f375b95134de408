#pragma once

#include "server/chat/SharedFeed.h"
#include "server/frame/Backend.h"
#include "server/host/RateLimit.h"
#include "server/host/Service.h"

#include <deque>

namespace server {

/// The one public channel of the event feed (see contract/ChatWire.h). It admits players by their realtime token, and
/// passes on the deeds that their games report, as lines that it builds itself (see FeedLines).
class ChatService : public Service {
public:
    static constexpr size_t kMaxLineBytes = 300;
    /// The lines that a player may publish at once; after them, one every two seconds. The rest are dropped.
    static constexpr int kBurst = 20;

    explicit ChatService(Backend& backend);

    void OnMessage(const PeerRef& peer, std::string message) override;
    void OnClosed(const PeerRef& peer) override { m_Listeners.erase(peer); }
    /// Passes on the lines of the other servers that share the database.
    void Update() override;

private:
    bool Greet(const PeerRef& peer, const Arguments& greeting);
    void Publish(const std::string& playerId, const std::string& text);
    bool TakeAllowance(Context& call, const std::string& playerId);
    void Remember(const std::string& line);
    void Deliver(const std::string& line);

    Backend& m_Backend;
    /// With their player ids.
    std::map<PeerRef, std::string> m_Listeners;
    /// By player, so that connecting again does not refill one. Where other servers share the database, the
    /// allowances are kept there instead, so that a player has one on every server together.
    std::map<std::string, RateLimit> m_Allowances;
    std::deque<std::string> m_History;
    /// Only where other servers share the database.
    std::unique_ptr<SharedFeed> m_OtherServers;
};

} // namespace server
