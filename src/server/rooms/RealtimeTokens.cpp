#include "server/rooms/RealtimeTokens.h"

#include "net/Secrets.h"

namespace server {
namespace {

constexpr const char* kTokenHashKey = "realtime_token";

Json GetRealtimeToken(Context& call) {
    const std::string token = net::NewSecret();
    call.Caller().InternalData().Set(kTokenHashKey, net::HashSecret(token));
    return {{"token", token}};
}

void Define(Registry& registry) {
    // A query, since a stored answer would keep the token in the clear.
    registry.Query(BackendOperations::GetRealtimeToken, GetRealtimeToken);
}

const Topic RealtimeTokensTopic("realtime-tokens", Define);

} // namespace

std::optional<Player> FindTokenHolder(Context& context, const std::string& playerId, const std::string& token) {
    std::optional<Player> player = context.FindPlayer(playerId);
    return player && player->InternalData().Find(kTokenHashKey) == net::HashSecret(token) ? player : std::nullopt;
}

} // namespace server
