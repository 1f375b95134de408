/*
 * Lists the fields that make up the JSON form of the answers about groups, requests to join them
 * and entity profiles. Records nest: a membership answer holds summaries, and a member answer
 * holds roles that hold members.
 */
#include "contract/social/Groups.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(GroupSummary, Group, GroupName, Experience);
DEFINE_JSON_RECORD(ListMembershipResult, Groups);
DEFINE_JSON_RECORD(GroupMember, Key);
DEFINE_JSON_RECORD(GroupRoleMembers, RoleId, RoleName, Members);
DEFINE_JSON_RECORD(ListGroupMembersResult, Members);
DEFINE_JSON_RECORD(GroupRole, RoleId, RoleName);
DEFINE_JSON_RECORD(GroupInvitation, Group, InvitedEntity, InvitedByEntity, RoleId, Expires);
DEFINE_JSON_RECORD(GroupApplication, Entity, Group, Expires);
DEFINE_JSON_RECORD(ListGroupInvitationsResult, Invitations);
DEFINE_JSON_RECORD(ListGroupApplicationsResult, Applications);
DEFINE_JSON_RECORD(MembershipOpportunities, Invitations, Applications);
// The data stays JSON inside a text, so a reader has to parse it a second time.
DEFINE_JSON_RECORD(EntityProfileObject, ObjectName, EscapedDataObject);
DEFINE_JSON_RECORD(EntityLineage, MasterPlayerAccountId);
DEFINE_JSON_RECORD(EntityProfile, Entity, Lineage, DisplayName, Objects);
DEFINE_JSON_RECORD(GetProfilesResult, Profiles);
DEFINE_JSON_RECORD(GuildRankingEntry, GroupId, GuildName, GuildMembers, GuildExperience);
DEFINE_JSON_RECORD(GuildRanking, Guilds);
