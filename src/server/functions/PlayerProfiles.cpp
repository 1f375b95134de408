#include "server/frame/Context.h"

namespace server {
namespace {

Json SetDisplayName(Context& call) {
    const std::string name = call.Args().Text("DisplayName");
    call.Caller().SetDisplayName(name);
    return DisplayNameResult{name};
}

Json SetAvatarUrl(Context& call) {
    call.Caller().SetAvatarUrl(call.Args().Text("ImageUrl"));
    return Success();
}

Json GetPlayerProfile(Context& call) {
    return call.GetPlayer(call.Args().Text("BackendId")).GetProfile();
}

Json GetAccountInfo(Context& call) {
    const std::optional<Player> player = call.FindPlayerByName(call.Args().Text("TitleDisplayName"));
    Require(player.has_value(), BackendErrorCode::AccountNotFound, "Player not found");
    UserAccountInfo info = player->GetAccountInfo();
    // How somebody else logs in is not the caller's business.
    info.HasGoogleLink = info.HasGoogleLink && player->Id() == call.Caller().Id();
    return info;
}

void Define(Registry& registry) {
    // Names taken before look-alikes were compared have no key, and so block no one.
    registry.Migration(1, R"(
        ALTER TABLE players ADD COLUMN name_look_alike TEXT;
        CREATE INDEX players_by_look_alike ON players (name_look_alike))");
    registry.Function(BackendOperations::SetDisplayName, SetDisplayName);
    registry.Function(BackendOperations::SetAvatarUrl, SetAvatarUrl);
    registry.Query(BackendOperations::GetPlayerProfile, GetPlayerProfile);
    registry.Query(BackendOperations::GetAccountInfo, GetAccountInfo);
}

const Topic PlayerProfilesTopic("player-profiles", Define);

} // namespace
} // namespace server
