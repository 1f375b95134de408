#include "server/frame/Context.h"
#include "server/player/NameRules.h"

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

/// A name taken before look-alikes were compared gets its key at its player's next login, and from then on blocks its
/// look-alikes too. The key needs the name rules, which no migration can run.
void KeyOlderName(Context& call, Player& player) {
    const SqlValue name =
        call.Sql().QueryValue("SELECT display_name FROM players WHERE id = ? AND name_look_alike IS NULL", player.Id());
    if (!name.IsNull())
        call.Sql().Execute("UPDATE players SET name_look_alike = ? WHERE id = ?",
                           NameRules::GetLookAlikeKey(name.Text()), player.Id());
}

void Define(Registry& registry) {
    registry.Migration(1, R"(
        ALTER TABLE players ADD COLUMN name_look_alike TEXT;
        CREATE INDEX players_by_look_alike ON players (name_look_alike))");
    registry.OnLogin(KeyOlderName);
    registry.GetContent().Get<ReservedNames>();
    registry.Function(BackendOperations::SetDisplayName, SetDisplayName);
    registry.Function(BackendOperations::SetAvatarUrl, SetAvatarUrl);
    registry.Query(BackendOperations::GetPlayerProfile, GetPlayerProfile);
    registry.Query(BackendOperations::GetAccountInfo, GetAccountInfo);
}

const Topic PlayerProfilesTopic("player-profiles", Define);

} // namespace
} // namespace server
