/*
 * Brings players and guilds together through two kinds of request: invitations sent by a guild and
 * applications sent by a player. Both share one table and the same add, remove and accept steps;
 * they differ in the kind and in where the two ids come from. A request counts as open until its
 * stored expiry. Accepting one consumes it and hands the player to GuildStore, which seats them
 * and clears their other requests.
 */
#include "server/frame/Context.h"
#include "server/social/GuildStore.h"

namespace server {
namespace {

using enum BackendErrorCode;
using GuildRules::kRecruitingRole;

// These words are stored in the kind column, so changing one would cut off the requests already
// saved. Accept also puts them in its error text.
constexpr const char* kInvitation = "invitation";
constexpr const char* kApplication = "application";
/// Of each kind, for a guild and for a player.
constexpr int kMaxOpenRequests = 50;

/// Asking again renews the request.
void AddRequest(Context& call, const char* kind, const std::string& guildId, const std::string& playerId) {
    Require(!GuildStore(call).FindSeat(playerId), AlreadyExists, "The player is in a guild already");
    Database& sql = call.Sql();
    // Deleting the pair's own row first makes a repeat a renewal: it frees the primary key and
    // does not count against the limit. The guild's expired rows of this kind go too, so the next
    // count needs no time check.
    sql.Execute("DELETE FROM guild_requests WHERE guild_id = ? AND kind = ? AND (player_id = ? OR expires <= ?)",
                guildId, kind, playerId, call.UnixTime());
    const int ofGuild =
        sql.QueryValue("SELECT COUNT(*) FROM guild_requests WHERE guild_id = ? AND kind = ?", guildId, kind).Int();
    // The player may still have expired rows at other guilds, which the deletion above did not
    // reach, so this count looks at the time.
    const int ofPlayer = sql.QueryValue("SELECT COUNT(*) FROM guild_requests WHERE player_id = ? AND kind = ? "
                                        "AND expires > ?",
                                        playerId, kind, call.UnixTime())
                             .Int();
    Require(ofGuild < kMaxOpenRequests && ofPlayer < kMaxOpenRequests, LimitExceeded, "Too many requests are waiting");

    const std::chrono::days lifetime(call.GetContent().File("social/guilds.json").at("RequestDays").get<int>());
    // The expiry is an absolute time, so a later change of RequestDays leaves waiting requests
    // alone. A value of 7 would add 604,800 seconds.
    sql.Execute("INSERT INTO guild_requests VALUES (?, ?, ?, ?)", guildId, kind, playerId,
                (call.Now() + lifetime).time_since_epoch().count());
}

/// Whether there was an open one.
bool RemoveRequest(Context& call, const char* kind, const std::string& guildId, const std::string& playerId) {
    // An expired row does not match and counts as not open, even while it is still in the table.
    return call.Sql().Execute("DELETE FROM guild_requests WHERE guild_id = ? AND kind = ? AND player_id = ? "
                              "AND expires > ?",
                              guildId, kind, playerId, call.UnixTime()) > 0;
}

Json Accept(Context& call, const char* kind, const std::string& guildId, const std::string& playerId) {
    // The removal doubles as the check that the request is open. It has to come before AddMember,
    // which deletes the player's requests and would leave nothing to find.
    Require(RemoveRequest(call, kind, guildId, playerId), NotFound, fmt::format("The {} is no longer open", kind));
    GuildStore guilds(call);
    guilds.AddMember(guildId, playerId, GuildRole::Soldier);
    return guilds.Read(guildId);
}

// Both list queries must select id, name and expiry in this order, since the columns are read by
// position.
GuildRequests ToRequests(const std::vector<Row>& rows) {
    GuildRequests open;
    for (const Row& row : rows) {
        open.Requests.push_back({row[0].Text(), row[1].Text(), row[2].Int64()});
    }
    return open;
}

Json Invite(Context& call) {
    const std::string guildId = GuildStore(call).GetCallersGuild(kRecruitingRole);
    const std::optional<Player> player = call.FindPlayerByName(call.Args().Text("DisplayName"));
    Require(player.has_value(), AccountNotFound, "Player not found");
    AddRequest(call, kInvitation, guildId, player->Id());
    return Success();
}

Json GetInvitations(Context& call) {
    return ToRequests(call.Sql().Query("SELECT id, name, expires FROM guild_requests JOIN guilds ON id = guild_id "
                                       "WHERE player_id = ? AND kind = ? AND expires > ? ORDER BY expires, id",
                                       call.Caller().Id(), kInvitation, call.UnixTime()));
}

Json AcceptInvitation(Context& call) {
    // The player is the caller and not an argument, so nobody can accept in another's name.
    return Accept(call, kInvitation, call.Args().Text("GroupId"), call.Caller().Id());
}

Json DeleteInvitation(Context& call) {
    return Success(RemoveRequest(call, kInvitation, call.Args().Text("GroupId"), call.Caller().Id()));
}

Json Apply(Context& call) {
    const std::optional<std::string> guildId = GuildStore(call).FindIdByName(call.Args().Text("Name"));
    Require(guildId.has_value(), NotFound, "No Guild found with that name");
    AddRequest(call, kApplication, *guildId, call.Caller().Id());
    return Success();
}

Json GetApplications(Context& call) {
    return ToRequests(
        call.Sql().Query("SELECT id, display_name, expires FROM guild_requests JOIN players ON id = player_id "
                         "WHERE guild_id = ? AND kind = ? AND expires > ? ORDER BY expires, id",
                         GuildStore(call).GetCallersGuild(kRecruitingRole), kApplication, call.UnixTime()));
}

Json AcceptApplication(Context& call) {
    // The guild comes from the caller's seat and only the applicant from the arguments, so a
    // recruiter cannot accept into another guild.
    return Accept(call, kApplication, GuildStore(call).GetCallersGuild(kRecruitingRole), call.Args().Text("BackendId"));
}

Json DeleteApplication(Context& call) {
    const std::string guildId = GuildStore(call).GetCallersGuild(kRecruitingRole);
    return Success(RemoveRequest(call, kApplication, guildId, call.Args().Text("BackendId")));
}

void Define(Registry& registry) {
    registry.Function(GuildOperations::Invite, Invite);
    registry.Query(GuildOperations::GetInvitations, GetInvitations);
    registry.Function(GuildOperations::AcceptInvitation, AcceptInvitation);
    registry.Function(GuildOperations::DeleteInvitation, DeleteInvitation);
    registry.Function(GuildOperations::Apply, Apply);
    registry.Query(GuildOperations::GetApplications, GetApplications);
    registry.Function(GuildOperations::AcceptApplication, AcceptApplication);
    registry.Function(GuildOperations::DeleteApplication, DeleteApplication);
}

const Topic GuildRecruitingTopic("guild-recruiting", Define);

} // namespace
} // namespace server
