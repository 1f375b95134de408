/*
 * Keeps the record of the player's guild and carries out the screens' actions on it through
 * BackendGroups. A load is a chain of four requests, each sent from the answer to the one before:
 * the group, its objects, its members and their profiles. Each answer fills its part of
 * m_CurrentGuild, which starts anew with the first. The actions take the group id from that record
 * and the player's key from the login; those that alter the record do so in their success
 * callback, except for the guild message, which is written at once.
 */
#include "social/guilds/Guilds.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

using namespace GuildRules;

void Guilds::OnCreate() {
    m_BackendGroups = Find<BackendGroups>();
    // The first request needs the player's entity key, which comes from the login, so loading
    // waits for it.
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Guilds::LoadCurrentGuild);
}

// Asked for at each use and not stored, so that requests after another login carry that login's
// key.
EntityKey Guilds::GetOwnKey() const {
    return Find<BackendAuthentication>()->GetEntityKey();
}

const std::string& Guilds::GetGroupId() const {
    // The method returns a reference, so the empty id needs a string that outlives the call. With
    // a guild the reference points into m_CurrentGuild and is good only until the record is
    // replaced or reset.
    static const std::string none;
    return m_CurrentGuild ? m_CurrentGuild->GroupId : none;
}

GuildRole Guilds::GetRole(std::string_view entityId) const {
    if (!m_CurrentGuild || !m_CurrentGuild->PlayerRolesMap)
        return GuildRole::Soldier;
    const std::string* roleId = m_CurrentGuild->PlayerRolesMap->Find(std::string(entityId));
    // An empty id has to be caught before the conversion, which would read it as a lieutenant's
    // like any other unknown id.
    return roleId && !roleId->empty() ? ConvertToRole(*roleId) : GuildRole::Soldier;
}

GuildRole Guilds::GetMyRole() const {
    return GetRole(GetOwnKey().Id);
}

bool Guilds::IsMyEntityId(std::string_view entityId) const {
    return entityId == GetOwnKey().Id;
}

// 0 can also mean that the members have not been listed yet.
int Guilds::GetLeaderAmount() const {
    if (!m_CurrentGuild || !m_CurrentGuild->PlayerRolesMap)
        return 0;
    return static_cast<int>(std::ranges::count_if(*m_CurrentGuild->PlayerRolesMap, [](const auto& entry) {
        return ConvertToRole(entry.second) == GuildRole::Leader;
    }));
}

// Adds up the lists as they come, so an entity listed under two roles counts twice here, while
// Guild::GuildMembers counts it once by its id.
int Guilds::GetMemberAmount(const std::vector<GroupRoleMembers>& roles) {
    int members = 0;
    for (const GroupRoleMembers& role : roles)
        members += static_cast<int>(role.Members.size());
    return members;
}

void Guilds::LoadCurrentGuild() {
    // Raised before the request goes out, so that listeners hear of the start before any result.
    // The old record stays readable until the first answer arrives.
    OnLoadStarted.Raise();
    m_BackendGroups->FetchPlayerGuild(GetOwnKey(), {this, &Guilds::OnGotGuild},
                                      {this, [this](const BackendError& error) {
                                           Log::Info("[Guilds] OnFailedToGetPlayerGuild: {}", error.ErrorMessage);
                                           OnLoadCompleted.Raise(false);
                                       }});
}

void Guilds::OnGotGuild(const std::optional<Guild>& guild) {
    // An answer without a guild clears the old record too. GetGroupId below reads the id from the
    // record, so this has to come before the next request.
    m_CurrentGuild = guild;
    if (!m_CurrentGuild)
        return OnLoadCompleted.Raise(false);
    m_BackendGroups->GetGroupData(GetGroupId(), {this, &Guilds::OnGotData},
                                  {this, [this](const BackendError& error) {
                                       Log::Info("[Guilds] OnFailedToGetData: {}", error.ErrorMessage);
                                       OnLoadCompleted.Raise(false);
                                   }});
}

// Each step after the first goes on only while there is a guild: a player who left meanwhile ends the load.
void Guilds::OnGotData(const ObjectsByName& objects) {
    if (!m_CurrentGuild)
        return;
    m_CurrentGuild->GuildMessage =
        BackendGroups::ParseObjectString(FindObject(objects, BackendObjectNames::GuildMessage));
    m_BackendGroups->FetchMembers(GetGroupId(), {this, &Guilds::OnGotMembers},
                                  {this, [this](const BackendError& error) {
                                       Log::Warning("[Guilds] Failed to get guild members: {}", error.ErrorMessage);
                                       OnLoadCompleted.Raise(false);
                                   }});
}

void Guilds::OnGotMembers(const std::vector<GroupRoleMembers>& roles) {
    if (!m_CurrentGuild)
        return;
    // `emplace` begins with an empty map even if one exists, so that members who have gone do not
    // linger from before.
    OrderedMap<std::string, std::string>& members = m_CurrentGuild->PlayerRolesMap.emplace();
    std::vector<EntityKey> keys;
    for (const GroupRoleMembers& role : roles) {
        for (const GroupMember& member : role.Members) {
            // A member listed under two roles keeps the first, which the service lists first: the higher.
            if (members.Contains(member.Key.Id))
                continue;
            members[member.Key.Id] = role.RoleId;
            // Added together with the map entry, so each id is asked for once. If the first role
            // lists A and the second lists A and B, the map holds A with the first role and B with
            // the second, and the keys are A and B.
            keys.push_back(member.Key);
        }
    }
    // When this request fails, the roles just stored stay in the record although the load reports
    // false.
    m_BackendGroups->GetProfiles(keys, {this, &Guilds::OnGotProfiles},
                                 {this, [this](const BackendError& error) {
                                      Log::Warning("[Guilds] OnFailedToGetProfiles: {}", EnumName(error.Error));
                                      OnLoadCompleted.Raise(false);
                                  }});
}

void Guilds::OnGotProfiles(const std::vector<EntityProfile>& profiles) {
    if (!m_CurrentGuild)
        return;
    OrderedMap<std::string, EntityProfile>& byEntity = m_CurrentGuild->PlayerProfilesMap.emplace();
    for (const EntityProfile& profile : profiles) {
        Log::Info("[Guilds] Profile: {}", profile.DisplayName);
        // Keyed by the id inside the profile, so that it meets the same member's entry in
        // PlayerRolesMap whatever the order of the answer.
        byEntity[profile.Entity.Id] = profile;
    }
    // The one place that reports true; a load that stops earlier does not get here.
    OnLoadCompleted.Raise(true);
}

void Guilds::CreateGuild(const std::string& name, Callback<const Guild&> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->CreateGuild(name, GetOwnKey(),
                                 {this,
                                  [this, onSuccess](const Guild& guild) {
                                      // This only starts the load, so CurrentGuild() may still
                                      // lack the new guild when `onSuccess` runs; callers should
                                      // read the guild passed to them.
                                      LoadCurrentGuild();
                                      onSuccess(guild);
                                  }},
                                 std::move(onFailed));
}

void Guilds::ChangeGuildName(const std::string& name, Callback<> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->EditGroupName(GetGroupId(), name,
                                   {this,
                                    [this, name, onSuccess] {
                                        // The player may have left while the request was under
                                        // way. `name` is captured by value because the caller's
                                        // string may be gone by then.
                                        if (m_CurrentGuild)
                                            m_CurrentGuild->GuildName = name;
                                        onSuccess();
                                    }},
                                   std::move(onFailed));
}

void Guilds::EditGuildMessage(const std::string& message) {
    // Saved under the same object name that OnGotData reads, so the next load brings it back. If
    // the save is refused, that load puts the service's text in place of the one set below.
    m_BackendGroups->SetGroupData(GetGroupId(), BackendObjectNames::GuildMessage, message);
    if (m_CurrentGuild)
        m_CurrentGuild->GuildMessage = message;
}

void Guilds::InvitePlayer(const std::string& displayName) {
    // An invitation needs an entity key, so the name is looked up first. The group id is read when
    // that answer arrives, which makes it the guild of that moment. The empty callbacks drop the
    // outcome of the invitation.
    Find<BackendAPI>()->GetAccountInfo(displayName, {this, [this](const UserAccountInfo& account) {
                                                         m_BackendGroups->InviteToGroup(GetGroupId(), account.Entity,
                                                                                        {}, {});
                                                     }});
}

// Two requests in a row, the lookup by name and then the application. Both can fail, so `onFailed`
// is copied into the lambda and passed again below; moving it would leave one of them without it.
void Guilds::ApplyToGuild(const std::string& guildName, AnswerCallback onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->FetchGroupByName(guildName,
                                      {this,
                                       [this, onSuccess, onFailed](const GroupSummary& group) {
                                           m_BackendGroups->ApplyToGroup(group.Group.Id, GetOwnKey(), onSuccess,
                                                                         onFailed);
                                       }},
                                      onFailed);
}

// Success does not touch m_CurrentGuild: the joined guild appears there after the next load.
void Guilds::AcceptGuildInvitation(const std::string& groupId, Callback<> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->AcceptInvitation(groupId, GetOwnKey(), std::move(onSuccess), std::move(onFailed));
}

// The new member is likewise missing from PlayerRolesMap until a load lists the members again.
void Guilds::AcceptGuildApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                                    ErrorCallback onFailed) {
    m_BackendGroups->AcceptApplication(groupId, applicant, std::move(onSuccess), std::move(onFailed));
}

// Uses the player's own key, as this turns down an invitation the player received.
// DeleteApplication takes the applicant's key because it turns down someone else.
void Guilds::DeleteInvitation(const std::string& groupId) {
    m_BackendGroups->DeleteInvitation(groupId, GetOwnKey(), {}, {});
}

void Guilds::DeleteApplication(const std::string& groupId, const EntityKey& applicant) {
    m_BackendGroups->DeleteApplication(groupId, applicant, {}, {});
}

void Guilds::LeaveGuild(Callback<> onSuccess, ErrorCallback onFailed) {
    // Shared by both ways out. The record is dropped only once the service has agreed, and before
    // `onSuccess`, so that a screen refreshing from there finds no guild.
    const Callback<> left{this, [this, onSuccess] {
                              m_CurrentGuild.reset();
                              onSuccess();
                          }};
    // Needs a known count of exactly 1. While the members are not listed GuildMembers() is 0, and
    // the player leaves without deleting the guild.
    if (m_CurrentGuild && m_CurrentGuild->GuildMembers() == 1) {
        Log::Info("[Guilds] DeleteGuild");
        // DeleteGroup passes an answer to its callback and `left` takes no argument, hence the
        // lambda around it.
        m_BackendGroups->DeleteGroup(GetGroupId(), {this, [left] { left(); }}, std::move(onFailed));
    } else {
        Log::Info("[Guilds] LeaveGuild");
        m_BackendGroups->KickMember(GetGroupId(), GetOwnKey(), left, std::move(onFailed));
    }
}

// The record still lists the member after success, until the next load.
void Guilds::KickFromGuild(const EntityKey& member, Callback<> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->KickMember(GetGroupId(), member, std::move(onSuccess), std::move(onFailed));
}

void Guilds::ChangePlayerRole(const EntityKey& member, bool promote, Callback<> onSuccess, ErrorCallback onFailed) {
    // The step starts from the role in the record, and a member unknown there counts as a soldier.
    // The service is not asked for the present role.
    const GuildRole role = promote ? GetNextRole(GetRole(member.Id)) : GetPreviousRole(GetRole(member.Id));
    const std::string roleId = ConvertToId(role);
    m_BackendGroups->ChangePlayerRole(GetGroupId(), member, roleId,
                                      {this,
                                       [this, member, roleId, onSuccess] {
                                           // Stores the same id that was sent, before `onSuccess`,
                                           // so that GetRole already gives the new role to a
                                           // screen that refreshes.
                                           if (m_CurrentGuild) {
                                               auto& roles = m_CurrentGuild->PlayerRolesMap;
                                               (roles ? *roles : roles.emplace())[member.Id] = roleId;
                                           }
                                           onSuccess();
                                       }},
                                      std::move(onFailed));
}

// Asks the service anew and leaves PlayerRolesMap as it was.
void Guilds::GetGuildMembers(Callback<const std::vector<GroupRoleMembers>&> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->FetchMembers(GetGroupId(), std::move(onSuccess), std::move(onFailed));
}

void Guilds::GetApplications(Callback<const std::vector<GroupApplication>&> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->FetchReceivedApplications(GetGroupId(), std::move(onSuccess), std::move(onFailed));
}

void Guilds::GetMembershipOpportunities(Callback<const MembershipOpportunities&> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->FetchMembershipOpportunities(GetOwnKey(), std::move(onSuccess), std::move(onFailed));
}

void Guilds::GetGuild(const std::string& groupId, Callback<const GroupSummary&> onSuccess, ErrorCallback onFailed) {
    m_BackendGroups->FetchGroupById(groupId, std::move(onSuccess), std::move(onFailed));
}

// Fetches the group for its name, then the members for their number, and reports once both are
// known. A failure of either goes to `onFailed`, so a name without a count is not handed out.
void Guilds::GetGuildBaseData(const std::string& groupId, Callback<const GuildBaseData&> onSuccess,
                              ErrorCallback onFailed) {
    // Captures by value because it runs after this method may have returned.
    const auto onGroup = [this, groupId, onSuccess, onFailed](const GroupSummary& group) {
        Log::Info("[Guilds] Fetched group by Id");
        // Copies the name, since `group` is a reference that need not last until the members
        // arrive.
        const auto onMembers = [name = group.GroupName, onSuccess](const std::vector<GroupRoleMembers>& roles) {
            onSuccess({name, GetMemberAmount(roles)});
        };
        m_BackendGroups->FetchMembers(groupId, {this, onMembers}, onFailed);
    };
    m_BackendGroups->FetchGroupById(groupId, {this, onGroup}, onFailed);
}

void Guilds::GetProfiles(const std::vector<EntityKey>& entities, Callback<const std::vector<EntityProfile>&> onSuccess,
                         ErrorCallback onFailed) {
    m_BackendGroups->GetProfiles(entities, std::move(onSuccess), std::move(onFailed));
}
