#include "server/frame/Context.h"
#include "server/social/GroupStore.h"

namespace server {
namespace {

using enum BackendErrorCode;
using namespace GuildRules;

/// Beyond the three ranks, for whatever a guild's leaders add.
constexpr int kMaxRoles = 10;

/// Checks that the name is free for the group, and takes its price. The price is taken here, in the transaction that
/// grants the name, since a price that the game took in a call of its own could be left unpaid by a changed client.
std::string BuyName(Context& call, const std::string& groupId) {
    std::string name = CheckLine(call.Args().Text("GroupName"), MinGuildNameLength, MaxGuildNameLength);
    const SqlValue holder = call.Sql().QueryValue("SELECT id FROM guilds WHERE name_key = ?", FoldName(name));
    Require(holder.IsNull() || holder.Text() == groupId, NameNotAvailable, "Guild name is already in use");
    Require(call.Caller().Currencies().TrySpend(GameStatics::KEY_HARD_CURRENCY, GuildCreationPriceHC),
            InsufficientFunds, "Not enough gems");
    return name;
}

/// The members that a call lists, each of whom must be in the group.
std::vector<std::string> ReadMembers(Context& call, const std::string& groupId) {
    std::vector<std::string> ids;
    const GroupStore groups(call);
    for (const Arguments& key : call.Args().Records("Members", MaxPlayers)) {
        Require(key.Text("Type") == EntityKey::kPlayerType, InvalidParams, "Only players are members");
        const std::optional<GroupSeat> seat = groups.FindSeat(key.Text("Id"));
        Require(seat && seat->GroupId == groupId, NotFound, "The player is not in your guild");
        ids.push_back(key.Text("Id"));
    }
    return ids;
}

Json ListMembership(Context& call) {
    const GroupStore groups(call);
    ListMembershipResult listed;
    if (const std::optional<GroupSeat> seat = groups.FindSeat(ReadPlayerId(call.Args()))) {
        listed.Groups.push_back(groups.Read(seat->GroupId));
    }
    return listed;
}

Json ListGroupMembers(Context& call) {
    return GroupStore(call).ListMembers(ReadGroupId(call.Args()));
}

Json GetGroup(Context& call) {
    const GroupStore groups(call);
    if (call.Args().Has("GroupName")) {
        const std::optional<std::string> id = groups.FindIdByName(call.Args().Text("GroupName"));
        Require(id.has_value(), NotFound, "No Guild found with that name");
        return groups.Read(*id);
    }
    return groups.Read(ReadGroupId(call.Args()));
}

Json CreateGroup(Context& call) {
    const std::string creator = ReadPlayerId(call.Args());
    Require(creator == call.Caller().Id(), NotAllowed, "A guild is founded by its first leader");
    Require(!GroupStore(call).FindSeat(creator), AlreadyExists, "You are in a guild already");
    return GroupStore(call).Create(BuyName(call, ""), creator);
}

Json CreateRole(Context& call) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore groups(call);
    groups.RequireCallersRank(groupId, kManagingRole);
    const std::string roleId = CheckLine(call.Args().Text("RoleId"), 1, MaxGuildNameLength);
    Require(!groups.HasRole(groupId, roleId), AlreadyExists, "The guild has that role already");
    Require(call.Sql().QueryValue("SELECT COUNT(*) FROM guild_roles WHERE guild_id = ?", groupId).Int() < kMaxRoles,
            LimitExceeded, "The guild has too many roles");
    groups.AddRole(groupId, roleId, CheckLine(call.Args().Text("RoleName"), 1, MaxGuildNameLength));
    return GroupRole{roleId, call.Args().Text("RoleName")};
}

/// Only a guild's last member can end it: the others would lose their guild.
Json DeleteGroup(Context& call) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore groups(call);
    groups.RequireCallersRank(groupId, GuildRole::Soldier);
    Require(groups.CountMembers(groupId) == 1, NotAllowed, "Others are still in the guild");
    groups.Delete(groupId);
    return Json::object();
}

Json UpdateGroup(Context& call) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore(call).RequireCallersRank(groupId, kManagingRole);
    const std::string name = BuyName(call, groupId);
    call.Sql().Execute("UPDATE guilds SET name = ?, name_key = ? WHERE id = ?", name, FoldName(name), groupId);
    return Json::object();
}

/// Removing oneself is leaving, which a guild's only leader cannot do while others stay; anyone else is removed
/// only by a leader.
Json RemoveMembers(Context& call) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore groups(call);
    const GroupSeat own = groups.RequireCallersRank(groupId, GuildRole::Soldier);
    for (const std::string& memberId : ReadMembers(call, groupId)) {
        if (memberId == call.Caller().Id()) {
            Require(own.GetRank() != GuildRole::Leader || groups.CountLeaders(groupId) > 1 ||
                        groups.CountMembers(groupId) == 1,
                    NotAllowed, "Promote someone to leader before leaving!");
        } else {
            groups.RequireCallersRank(groupId, kManagingRole);
        }
        groups.RemoveMember(groupId, memberId);
    }
    return Json::object();
}

/// A leader moves other members between the guild's roles; another leader keeps the rank.
Json ChangeMemberRole(Context& call) {
    const std::string groupId = ReadGroupId(call.Args());
    GroupStore groups(call);
    groups.RequireCallersRank(groupId, kManagingRole);
    const std::string roleId = call.Args().Text("DestinationRoleId");
    Require(groups.HasRole(groupId, roleId), NotFound, "The guild has no such role");
    for (const std::string& memberId : ReadMembers(call, groupId)) {
        Require(memberId != call.Caller().Id(), NotAllowed, "You cannot do that to yourself");
        Require(groups.FindSeat(memberId)->GetRank() != GuildRole::Leader || roleId == LeaderRoleId, NotAllowed,
                "A leader's rank cannot be changed");
        call.Sql().Execute("UPDATE guild_members SET role_id = ? WHERE player_id = ?", roleId, memberId);
    }
    return Json::object();
}

void Define(Registry& registry) {
    registry.Query(GroupOperations::ListMembership, ListMembership);
    registry.Query(GroupOperations::ListGroupMembers, ListGroupMembers);
    registry.Query(GroupOperations::GetGroup, GetGroup);
    registry.Function(GroupOperations::CreateGroup, CreateGroup);
    registry.Function(GroupOperations::CreateRole, CreateRole);
    registry.Function(GroupOperations::DeleteGroup, DeleteGroup);
    registry.Function(GroupOperations::UpdateGroup, UpdateGroup);
    registry.Function(GroupOperations::RemoveMembers, RemoveMembers);
    registry.Function(GroupOperations::ChangeMemberRole, ChangeMemberRole);
}

const Topic GroupsTopic("groups", Define);

} // namespace
} // namespace server
