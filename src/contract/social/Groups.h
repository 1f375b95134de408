#pragma once

#include "contract/BackendRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the backend's services of groups, entity objects and entity profiles answer. A guild is one group.

/// The names of the services' operations.
namespace GroupOperations {

inline constexpr const char* ListMembership = "listMembership";
inline constexpr const char* ListGroupMembers = "listGroupMembers";
inline constexpr const char* CreateGroup = "createGroup";
inline constexpr const char* CreateRole = "createRole";
inline constexpr const char* DeleteGroup = "deleteGroup";
inline constexpr const char* UpdateGroup = "updateGroup";
inline constexpr const char* GetGroup = "getGroup";
inline constexpr const char* RemoveMembers = "removeMembers";
inline constexpr const char* ChangeMemberRole = "changeMemberRole";

inline constexpr const char* InviteToGroup = "inviteToGroup";
inline constexpr const char* AcceptGroupInvitation = "acceptGroupInvitation";
inline constexpr const char* RemoveGroupInvitation = "removeGroupInvitation";
inline constexpr const char* ListGroupInvitations = "listGroupInvitations";
inline constexpr const char* ApplyToGroup = "applyToGroup";
inline constexpr const char* AcceptGroupApplication = "acceptGroupApplication";
inline constexpr const char* RemoveGroupApplication = "removeGroupApplication";
inline constexpr const char* ListGroupApplications = "listGroupApplications";
inline constexpr const char* ListMembershipOpportunities = "listMembershipOpportunities";

inline constexpr const char* SetObjects = "setObjects";
inline constexpr const char* GetObjects = "getObjects";
inline constexpr const char* GetProfiles = "getProfiles";

/// The guilds with the most experience, and a claim of the rewards that a guild's experience has earned.
inline constexpr const char* GetGuildRanking = "getGuildRanking";
inline constexpr const char* ClaimGuildRewards = "claimGuildRewards";

} // namespace GroupOperations

/// The objects that the game stores on entities.
namespace BackendObjectNames {

inline constexpr const char* DisplayName = "DisplayName";
inline constexpr const char* GuildMessage = "GuildMessage";

} // namespace BackendObjectNames

inline constexpr const char* kGroupType = "group";

/// A group, as the group service names it.
struct GroupSummary {
    EntityKey Group;
    std::string GroupName;
    /// The guild's experience, which its members' play adds to.
    int Experience = 0;
};
DECLARE_JSON_RECORD(GroupSummary);

struct ListMembershipResult {
    std::vector<GroupSummary> Groups;
};
DECLARE_JSON_RECORD(ListMembershipResult);

struct GroupMember {
    EntityKey Key;
};
DECLARE_JSON_RECORD(GroupMember);

/// One role of a group, with its members in the order in which they took it.
struct GroupRoleMembers {
    std::string RoleId;
    std::string RoleName;
    std::vector<GroupMember> Members;
};
DECLARE_JSON_RECORD(GroupRoleMembers);

struct ListGroupMembersResult {
    std::vector<GroupRoleMembers> Members;
};
DECLARE_JSON_RECORD(ListGroupMembersResult);

struct GroupRole {
    std::string RoleId;
    std::string RoleName;
};
DECLARE_JSON_RECORD(GroupRole);

struct GroupInvitation {
    EntityKey Group;
    EntityKey InvitedEntity;
    EntityKey InvitedByEntity;
    std::string RoleId;
    /// Seconds since 1970, in UTC.
    std::int64_t Expires = 0;
};
DECLARE_JSON_RECORD(GroupInvitation);

struct GroupApplication {
    EntityKey Entity;
    EntityKey Group;
    std::int64_t Expires = 0;
};
DECLARE_JSON_RECORD(GroupApplication);

struct ListGroupInvitationsResult {
    std::vector<GroupInvitation> Invitations;
};
DECLARE_JSON_RECORD(ListGroupInvitationsResult);

struct ListGroupApplicationsResult {
    std::vector<GroupApplication> Applications;
};
DECLARE_JSON_RECORD(ListGroupApplicationsResult);

/// The invitations that an entity has received and the applications that it has sent.
struct MembershipOpportunities {
    std::vector<GroupInvitation> Invitations;
    std::vector<GroupApplication> Applications;
};
DECLARE_JSON_RECORD(MembershipOpportunities);

/// An object as the object service answers it; `DataObject` is the text form of its JSON data.
struct EntityDataObject {
    std::string ObjectName;
    std::string DataObject;
};

/// An object as the profile service answers it: its JSON data as text.
struct EntityProfileObject {
    std::string ObjectName;
    std::string EscapedDataObject;
};
DECLARE_JSON_RECORD(EntityProfileObject);

struct EntityLineage {
    std::string MasterPlayerAccountId;
};
DECLARE_JSON_RECORD(EntityLineage);

struct EntityProfile {
    EntityKey Entity;
    EntityLineage Lineage;
    std::string DisplayName;
    std::map<std::string, EntityProfileObject, std::less<>> Objects;
};
DECLARE_JSON_RECORD(EntityProfile);

struct GetProfilesResult {
    std::vector<EntityProfile> Profiles;
};
DECLARE_JSON_RECORD(GetProfilesResult);

/// An entity's object of that name, or null.
template <typename Objects>
const typename Objects::mapped_type* FindObject(const Objects& objects, std::string_view name) {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : &found->second;
}

/// The most experienced guilds, best first.
struct GuildRankingEntry {
    std::string GroupId;
    std::string GuildName;
    int GuildMembers = 0;
    int GuildExperience = 0;
};
DECLARE_JSON_RECORD(GuildRankingEntry);

struct GuildRanking {
    std::vector<GuildRankingEntry> Guilds;
};
DECLARE_JSON_RECORD(GuildRanking);
