/*
 * Declares the requests a guild needs from the backend: finding, creating, renaming and deleting
 * groups, moving players in and out of them, and reading or writing the named objects attached to
 * an entity. Results arrive through the callbacks passed in, so callers chain operations by
 * starting the next one inside the success callback of the last. Guilds does this to load a guild:
 * FetchPlayerGuild, GetGroupData, FetchMembers, then GetProfiles. The class declares no data of
 * its own, so whatever a caller wants to keep it must store itself.
 */
#pragma once

#include "engine/scene/Component.h"
#include "session/gateway/CloudAnswer.h"
#include "social/guilds/Guild.h"

using ObjectsByName = std::map<std::string, EntityDataObject, std::less<>>;

/// The game's one road to the backend's services of groups, entity objects and entity profiles. Each operation sends
/// one request and turns its answer into what the caller needs; none is counted, paced or sent again.
class BackendGroups : public Component {
public:
    /// The key of a group, from its id alone.
    static EntityKey EntityKeyMaker(const std::string& groupId) { return {groupId, ""}; }
    /// An object's text, without the quotes around it; empty for a missing object.
    static std::string ParseObjectString(const EntityProfileObject* object);
    // Guilds::OnGotData passes the result of FindObject straight in without a check, so null has
    // to stay a valid argument.
    static std::string ParseObjectString(const EntityDataObject* object);

    /// None when the entity is in no group; of several, the first.
    void FetchPlayerGuild(const EntityKey& player, Callback<const std::optional<Guild>&> onSuccess,
                          ErrorCallback onFailed);
    // Members come grouped by role, one entry per role with its list of members.
    void FetchMembers(const std::string& groupId, Callback<const std::vector<GroupRoleMembers>&> onSuccess,
                      ErrorCallback onFailed);
    // Guilds hands the resulting Guild on to its caller but does not store it; it fills its own
    // record by a separate load.
    void CreateGuild(const std::string& name, const EntityKey& creator, Callback<const Guild&> onSuccess,
                     ErrorCallback onFailed);
    void CreateRole(GuildRole role, const EntityKey& group, AnswerCallback onSuccess, ErrorCallback onFailed);
    void DeleteGroup(const std::string& groupId, AnswerCallback onSuccess, ErrorCallback onFailed);
    void InviteToGroup(const std::string& groupId, const EntityKey& entity, AnswerCallback onSuccess,
                       ErrorCallback onFailed);
    void EditGroupName(const std::string& groupId, const std::string& name, Callback<> onSuccess,
                       ErrorCallback onFailed);
    void ApplyToGroup(const std::string& groupId, const EntityKey& entity, AnswerCallback onSuccess,
                      ErrorCallback onFailed);
    void AcceptApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                           ErrorCallback onFailed);
    // Guilds passes the player's own key here, whereas AcceptApplication gets the key of another
    // player who asked to join.
    void AcceptInvitation(const std::string& groupId, const EntityKey& invited, Callback<> onSuccess,
                          ErrorCallback onFailed);
    void DeleteInvitation(const std::string& groupId, const EntityKey& invited, Callback<> onSuccess,
                          ErrorCallback onFailed);
    void DeleteApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                           ErrorCallback onFailed);
    // Also the way to leave: Guilds::LeaveGuild passes the player's own key.
    void KickMember(const std::string& groupId, const EntityKey& entity, Callback<> onSuccess, ErrorCallback onFailed);
    void FetchMembershipOpportunities(const EntityKey& entity, Callback<const MembershipOpportunities&> onSuccess,
                                      ErrorCallback onFailed);
    void FetchGroupById(const std::string& groupId, Callback<const GroupSummary&> onSuccess, ErrorCallback onFailed);
    // ApplyToGroup needs an id, so Guilds::ApplyToGuild first turns the typed name into a group
    // with this.
    void FetchGroupByName(const std::string& name, Callback<const GroupSummary&> onSuccess, ErrorCallback onFailed);
    void FetchInvitedPlayers(const std::string& groupId, Callback<const std::vector<GroupInvitation>&> onSuccess,
                             ErrorCallback onFailed);
    void FetchReceivedApplications(const std::string& groupId, Callback<const std::vector<GroupApplication>&> onSuccess,
                                   ErrorCallback onFailed);
    void SetObjects(const std::string& objectName, const std::string& data, const EntityKey& entity,
                    Callback<> onSuccess, ErrorCallback onFailed);
    void GetObjects(const EntityKey& entity, Callback<const ObjectsByName&> onSuccess, ErrorCallback onFailed);
    void GetGroupData(const std::string& groupId, Callback<const ObjectsByName&> onSuccess, ErrorCallback onFailed);
    /// Reports to nobody: the outcome is only logged.
    void SetGroupData(const std::string& groupId, const std::string& objectName, const std::string& value);
    // Takes the id of the new role alone; the caller works out the step up or down beforehand.
    void ChangePlayerRole(const std::string& groupId, const EntityKey& entity, const std::string& roleId,
                          Callback<> onSuccess, ErrorCallback onFailed);
    // Guilds::OnGotProfiles matches the answer by the entity id inside each profile, so it does
    // not depend on the order of `entities`.
    void GetProfiles(const std::vector<EntityKey>& entities, Callback<const std::vector<EntityProfile>&> onSuccess,
                     ErrorCallback onFailed);

private:
    // Hands the service's answer on, where the public SetObjects reports a bare success.
    void SetObject(const std::string& objectName, const std::string& data, const EntityKey& entity,
                   AnswerCallback onSuccess, ErrorCallback onFailed);
};
