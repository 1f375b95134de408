/*
 * Handles the two ways into a guild: a recruiter invites a player, or a player applies. Both kinds
 * share one table and one set of helpers, told apart by the `kind` text. Each handler reads the
 * group and the player from the call and checks the caller's right to act, since the helpers that
 * add, accept and list requests do not check it. Accepting uses up the request and then seats the
 * player through GroupStore. Expired rows may stay in the table, so what counts as open is decided
 * by comparing `expires` with the time of the call.
 */
#include "server/frame/Context.h"
#include "server/social/GroupStore.h"

namespace server {
namespace {

using enum BackendErrorCode;
using GuildRules::kRecruitingRole;

// Both texts are stored in the `kind` column and also appear in the refusal that Accept words, as
// in "The invitation is no longer open". Changing one would leave the rows already stored under it
// unfound.
constexpr const char* kInvitation = "invitation";
constexpr const char* kApplication = "application";
/// Of each kind, for a group and for a player.
constexpr int kMaxOpenRequests = 50;

/// An invitation of a player to a group, or a player's application to one, as the call names it.
struct Request {
    std::string GroupId;
    std::string PlayerId;
};

Request ReadRequest(Context& call) {
    return {ReadGroupId(call.Args()), ReadPlayerId(call.Args())};
}

/// Asking again renews the request. Answers with its expiry.
std::int64_t AddRequest(Context& call, const char* kind, const Request& request) {
    // Called for its refusal alone: no request may name a guild that does not exist.
    GroupStore(call).Read(request.GroupId);
    Require(call.FindPlayer(request.PlayerId).has_value(), AccountNotFound, "Player not found");
    Require(!GroupStore(call).FindSeat(request.PlayerId), AlreadyExists, "The player is in a guild already");
    Database& sql = call.Sql();
    // Clears the request that is being renewed and the group's expired ones of this kind before
    // anything is counted. A group with 50 open requests can therefore still renew one of them: 49
    // are left, which is below the limit.
    sql.Execute("DELETE FROM guild_requests WHERE guild_id = ? AND kind = ? AND (player_id = ? OR expires <= ?)",
                request.GroupId, kind, request.PlayerId, call.UnixTime());
    const int ofGroup =
        sql.QueryValue("SELECT COUNT(*) FROM guild_requests WHERE guild_id = ? AND kind = ?", request.GroupId, kind)
            .Int();
    // The delete above touched only this group's rows, so expired requests between the player and
    // other groups may remain and have to be filtered out here. The group's own count needs no
    // such filter.
    const int ofPlayer = sql.QueryValue("SELECT COUNT(*) FROM guild_requests WHERE player_id = ? AND kind = ? "
                                        "AND expires > ?",
                                        request.PlayerId, kind, call.UnixTime())
                             .Int();
    Require(ofGroup < kMaxOpenRequests && ofPlayer < kMaxOpenRequests, LimitExceeded, "Too many requests are waiting");

    // The lifetime comes from the content in whole days. A request is open while `expires` is
    // greater than the time, so it has already closed at the very moment of its expiry.
    const std::chrono::days lifetime(call.GetContent().File("social/guilds.json").at("RequestDays").get<int>());
    const std::int64_t expires = (call.Now() + lifetime).time_since_epoch().count();
    sql.Execute("INSERT INTO guild_requests VALUES (?, ?, ?, ?)", request.GroupId, kind, request.PlayerId, expires);
    return expires;
}

/// Whether there was an open one.
bool RemoveRequest(Context& call, const char* kind, const Request& request) {
    // An expired row is not matched, so it counts as no request and is left in place.
    return call.Sql().Execute("DELETE FROM guild_requests WHERE guild_id = ? AND kind = ? AND player_id = ? "
                              "AND expires > ?",
                              request.GroupId, kind, request.PlayerId, call.UnixTime()) > 0;
}

// The removal has to come first: AddMember deletes all of the player's requests, so afterwards
// there would be none left to prove that this one was open. AddMember may still refuse, when the
// guild is full or the player has joined one.
void Accept(Context& call, const char* kind, const Request& request) {
    Require(RemoveRequest(call, kind, request), NotFound, fmt::format("The {} is no longer open", kind));
    GroupStore(call).AddMember(request.GroupId, request.PlayerId, GuildRules::SoldierRoleId);
}

/// The player that the request names, or a recruiter of its group.
void RequireSideOf(Context& call, const Request& request) {
    // The named player needs no seat in the group, which an applicant or an invited player does
    // not have yet.
    if (request.PlayerId != call.Caller().Id()) {
        GroupStore(call).RequireCallersRank(request.GroupId, kRecruitingRole);
    }
}

void RequireOwnEntity(Context& call, const std::string& playerId) {
    Require(playerId == call.Caller().Id(), NotAllowed, "Only for yourself");
}

// Reads the columns in the order in which ListOpen selects them: guild, player, expiry. The key
// left empty is the inviter's, which the table does not keep; only the answer to InviteToGroup
// carries it.
GroupInvitation ToInvitation(const Row& row) {
    return {GroupKey(row[0].Text()), PlayerKey(row[1].Text()), {}, GuildRules::SoldierRoleId, row[2].Int64()};
}

GroupApplication ToApplication(const Row& row) {
    return {PlayerKey(row[1].Text()), GroupKey(row[0].Text()), row[2].Int64()};
}

/// Open requests of a kind, oldest first, of a group or of a player.
std::vector<Row> ListOpen(Context& call, const char* kind, const char* owner, const std::string& ownerId) {
    // A column name cannot be bound as a parameter, so `owner` is formatted into the statement. It
    // must stay one of the literals "guild_id" and "player_id" that the callers pass, and never
    // come from a call's arguments.
    return call.Sql().Query(fmt::format("SELECT guild_id, player_id, expires FROM guild_requests WHERE {} = ? AND "
                                        "kind = ? AND expires > ? ORDER BY expires, guild_id, player_id",
                                        owner),
                            ownerId, kind, call.UnixTime());
}

Json InviteToGroup(Context& call) {
    const Request request = ReadRequest(call);
    GroupStore(call).RequireCallersRank(request.GroupId, kRecruitingRole);
    GroupInvitation invitation{GroupKey(request.GroupId), PlayerKey(request.PlayerId), PlayerKey(call.Caller().Id()),
                               GuildRules::SoldierRoleId, AddRequest(call, kInvitation, request)};
    return invitation;
}

Json AcceptGroupInvitation(Context& call) {
    const Request request = ReadRequest(call);
    RequireOwnEntity(call, request.PlayerId);
    Accept(call, kInvitation, request);
    return Json::object();
}

/// The player that a request names may withdraw it, and so may a recruiter of its group.
Handler Withdrawing(const char* kind) {
    // The handler outlives this function, so it captures the pointer by value; the pointer has to
    // lead to text that lasts, as the two constants do.
    return [kind](Context& call) -> Json {
        const Request request = ReadRequest(call);
        RequireSideOf(call, request);
        // The result is ignored, so withdrawing a request that has expired or never existed
        // succeeds too.
        RemoveRequest(call, kind, request);
        return Json::object();
    };
}

/// For a recruiter of the group.
std::vector<Row> ListOpenOfGroup(Context& call, const char* kind) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore(call).RequireCallersRank(groupId, kRecruitingRole);
    return ListOpen(call, kind, "guild_id", groupId);
}

Json ListGroupInvitations(Context& call) {
    ListGroupInvitationsResult listed;
    for (const Row& row : ListOpenOfGroup(call, kInvitation)) {
        listed.Invitations.push_back(ToInvitation(row));
    }
    return listed;
}

// Players apply only for themselves, and the answer carries the expiry that AddRequest worked out.
Json ApplyToGroup(Context& call) {
    const Request request = ReadRequest(call);
    RequireOwnEntity(call, request.PlayerId);
    return GroupApplication{PlayerKey(request.PlayerId), GroupKey(request.GroupId),
                            AddRequest(call, kApplication, request)};
}

Json AcceptGroupApplication(Context& call) {
    const Request request = ReadRequest(call);
    GroupStore(call).RequireCallersRank(request.GroupId, kRecruitingRole);
    Accept(call, kApplication, request);
    return Json::object();
}

Json ListGroupApplications(Context& call) {
    ListGroupApplicationsResult listed;
    for (const Row& row : ListOpenOfGroup(call, kApplication)) {
        listed.Applications.push_back(ToApplication(row));
    }
    return listed;
}

// Gathers both kinds for one player, who may ask only about themselves.
Json ListMembershipOpportunities(Context& call) {
    const std::string playerId = ReadPlayerId(call.Args());
    RequireOwnEntity(call, playerId);
    MembershipOpportunities open;
    for (const Row& row : ListOpen(call, kInvitation, "player_id", playerId)) {
        open.Invitations.push_back(ToInvitation(row));
    }
    for (const Row& row : ListOpen(call, kApplication, "player_id", playerId)) {
        open.Applications.push_back(ToApplication(row));
    }
    return open;
}

// Calls that change requests are registered as functions and those that only list them as queries.
// One factory makes both withdrawing handlers, each bound to its kind.
void Define(Registry& registry) {
    registry.Function(GroupOperations::InviteToGroup, InviteToGroup);
    registry.Function(GroupOperations::AcceptGroupInvitation, AcceptGroupInvitation);
    registry.Function(GroupOperations::RemoveGroupInvitation, Withdrawing(kInvitation));
    registry.Query(GroupOperations::ListGroupInvitations, ListGroupInvitations);
    registry.Function(GroupOperations::ApplyToGroup, ApplyToGroup);
    registry.Function(GroupOperations::AcceptGroupApplication, AcceptGroupApplication);
    registry.Function(GroupOperations::RemoveGroupApplication, Withdrawing(kApplication));
    registry.Query(GroupOperations::ListGroupApplications, ListGroupApplications);
    registry.Query(GroupOperations::ListMembershipOpportunities, ListMembershipOpportunities);
}

const Topic GroupRequestsTopic("group-requests", Define);

} // namespace
} // namespace server
