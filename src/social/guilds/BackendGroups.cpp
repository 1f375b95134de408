/*
 * Translates guild operations into calls on BackendAPI and gives callers records in place of raw
 * answers. Read parses an answer and passes on a part of it, Send reduces an answer to a plain
 * success, and the remaining direct calls hand the answer to their callback. The two operations
 * that cost the player something go through CallQuietly instead of CallDirect. Methods here keep
 * no state between calls, so callers must fetch again to see a change.
 */
#include "social/guilds/BackendGroups.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

using namespace GroupOperations;
using nlohmann::json;

namespace {

// BackendAPI must be findable before any method here is called, since the result is dereferenced
// at once.
BackendAPI& Api() {
    return *Find<BackendAPI>();
}

/// Hands on what `take` makes of the record that an answer holds.
template <typename Record, typename Result, typename Take>
void Read(const char* operation, const json& arguments, Take take, Callback<const Result&> onSuccess,
          ErrorCallback onFailed) {
    // Callers name only Record; Result and Take follow from the arguments. The lambda copies take
    // and both callbacks because the answer comes after this function has returned. As a free
    // function has no component, the API object is named as the callback's owner.
    Api().CallDirect(operation, arguments,
                     {&Api(),
                      [=](const CloudAnswer& answer) {
                          // An answer that arrives but does not parse counts as a failure, so the
                          // caller hears of it instead of waiting for a record.
                          if (const std::optional<Record> record = answer.As<Record>())
                              onSuccess(take(*record));
                          else
                              onFailed({BackendErrorCode::InternalError, "The server's answer cannot be read"});
                      }},
                     onFailed);
}

// The content of the answer is not looked at: its arrival as a success is all that the caller
// learns.
void Send(const char* operation, const json& arguments, Callback<> onSuccess, ErrorCallback onFailed) {
    Api().CallDirect(operation, arguments, {&Api(), [onSuccess] { onSuccess(); }}, std::move(onFailed));
}

json GroupKey(const std::string& groupId) {
    return BackendGroups::EntityKeyMaker(groupId);
}

// The shape for operations on one entity and one group. Operations on members use Listing instead.
json OnGroup(const std::string& groupId, const EntityKey& entity) {
    return {{"Group", GroupKey(groupId)}, {"Entity", entity}};
}

json Listing(const std::string& groupId, const EntityKey& entity) {
    // The server takes a list of members, so a single one is wrapped. The array is spelled out
    // because braces around one value may be read as a copy of that value instead of a list.
    return {{"Group", GroupKey(groupId)}, {"Members", json::array({entity})}};
}

// Just these three fields are filled from the summary; any others of Guild keep their defaults.
Guild MakeGuild(const GroupSummary& group) {
    return {.GroupId = group.Group.Id, .GuildName = group.GroupName, .GuildExperience = group.Experience};
}

/// Without its quotes. A JSON string is read whole: stripped of its quotes alone, a quote or a backslash inside a name
/// or a message would show with the backslash that escapes it.
std::string ParseText(const std::string& text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // a string and so falls through to the stripping below.
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_string())
        return parsed.get<std::string>();
    // Strips quotes from both ends only. For "Wolves with its closing quote missing, first is 1
    // and the last other character is at 6, so 6 characters remain: Wolves. Text made of quotes
    // alone has no such character and gives an empty string, where substr would throw.
    const size_t first = text.find_first_not_of('"');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of('"') - first + 1);
}

} // namespace

// A null object gives an empty string, so the result of a lookup that found nothing can be passed
// straight in.
std::string BackendGroups::ParseObjectString(const EntityProfileObject* object) {
    return object ? ParseText(object->EscapedDataObject) : "";
}

std::string BackendGroups::ParseObjectString(const EntityDataObject* object) {
    return object ? ParseText(object->DataObject) : "";
}

void BackendGroups::FetchPlayerGuild(const EntityKey& player, Callback<const std::optional<Guild>&> onSuccess,
                                     ErrorCallback onFailed) {
    const auto take = [](const ListMembershipResult& listed) {
        // Only the first group listed is used. A player without a group is a success with an empty
        // optional, not a failure, so callers must test the value.
        return listed.Groups.empty() ? std::nullopt : std::optional(MakeGuild(listed.Groups.front()));
    };
    Read<ListMembershipResult>(ListMembership, {{"Entity", player}}, take, std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::FetchMembers(const std::string& groupId, Callback<const std::vector<GroupRoleMembers>&> onSuccess,
                                 ErrorCallback onFailed) {
    Read<ListGroupMembersResult>(
        ListGroupMembers, {{"Group", GroupKey(groupId)}},
        [](const ListGroupMembersResult& listed) { return listed.Members; }, std::move(onSuccess), std::move(onFailed));
}

// The failure callback is copied, not moved, because both the parsing of the answer and the call
// itself need it.
void BackendGroups::CreateGuild(const std::string& name, const EntityKey& creator, Callback<const Guild&> onSuccess,
                                ErrorCallback onFailed) {
    // Counted, unlike the others: the server takes the price, and must first have heard of every gem that the
    // player has been shown, or it would refuse a player who has enough.
    Api().CallQuietly(CreateGroup, {{"GroupName", name}, {"Entity", json(creator)}},
                      Api().Parsing(
                          Callback<const GroupSummary&>{
                              this, [onSuccess](const GroupSummary& group) { onSuccess(MakeGuild(group)); }},
                          onFailed),
                      onFailed);
}

void BackendGroups::CreateRole(GuildRole role, const EntityKey& group, AnswerCallback onSuccess,
                               ErrorCallback onFailed) {
    // One text serves as the role's id and its name. ChangePlayerRole must be given this same id,
    // and renaming an enumerator would not rename roles in groups that already exist.
    const std::string name = EnumName(role);
    // The namespace must be written out: inside the class the bare name would find the method, in
    // spite of the using directive. The same holds for the other operations here that share a
    // method's name.
    Api().CallDirect(GroupOperations::CreateRole, {{"Group", group}, {"RoleId", name}, {"RoleName", name}},
                     std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::DeleteGroup(const std::string& groupId, AnswerCallback onSuccess, ErrorCallback onFailed) {
    Api().CallDirect(GroupOperations::DeleteGroup, {{"Group", GroupKey(groupId)}}, std::move(onSuccess),
                     std::move(onFailed));
}

void BackendGroups::InviteToGroup(const std::string& groupId, const EntityKey& entity, AnswerCallback onSuccess,
                                  ErrorCallback onFailed) {
    Api().CallDirect(GroupOperations::InviteToGroup, OnGroup(groupId, entity), std::move(onSuccess),
                     std::move(onFailed));
}

// Changes the name alone; the group is still found by its id. The answer is dropped, so a caller
// that shows the name must update it.
void BackendGroups::EditGroupName(const std::string& groupId, const std::string& name, Callback<> onSuccess,
                                  ErrorCallback onFailed) {
    // Counted for the price, as a creation is.
    Api().CallQuietly(UpdateGroup, {{"Group", GroupKey(groupId)}, {"GroupName", name}},
                      {this, [onSuccess] { onSuccess(); }}, std::move(onFailed));
}

void BackendGroups::ApplyToGroup(const std::string& groupId, const EntityKey& entity, AnswerCallback onSuccess,
                                 ErrorCallback onFailed) {
    Api().CallDirect(GroupOperations::ApplyToGroup, OnGroup(groupId, entity), std::move(onSuccess),
                     std::move(onFailed));
}

// This and the next three methods settle an application or an invitation. They differ only in the
// operation, and the entity is always the one who applied or was invited, not the member who
// decides.
void BackendGroups::AcceptApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                                      ErrorCallback onFailed) {
    Send(AcceptGroupApplication, OnGroup(groupId, applicant), std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::AcceptInvitation(const std::string& groupId, const EntityKey& invited, Callback<> onSuccess,
                                     ErrorCallback onFailed) {
    Send(AcceptGroupInvitation, OnGroup(groupId, invited), std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::DeleteInvitation(const std::string& groupId, const EntityKey& invited, Callback<> onSuccess,
                                     ErrorCallback onFailed) {
    Send(RemoveGroupInvitation, OnGroup(groupId, invited), std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::DeleteApplication(const std::string& groupId, const EntityKey& applicant, Callback<> onSuccess,
                                      ErrorCallback onFailed) {
    Send(RemoveGroupApplication, OnGroup(groupId, applicant), std::move(onSuccess), std::move(onFailed));
}

// Removes one member per call, though the operation takes a list.
void BackendGroups::KickMember(const std::string& groupId, const EntityKey& entity, Callback<> onSuccess,
                               ErrorCallback onFailed) {
    Send(RemoveMembers, Listing(groupId, entity), std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::FetchMembershipOpportunities(const EntityKey& entity,
                                                 Callback<const MembershipOpportunities&> onSuccess,
                                                 ErrorCallback onFailed) {
    // The record is already what the caller wants, so take returns it unchanged.
    Read<MembershipOpportunities>(
        ListMembershipOpportunities, {{"Entity", entity}}, [](const MembershipOpportunities& open) { return open; },
        std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::FetchGroupById(const std::string& groupId, Callback<const GroupSummary&> onSuccess,
                                   ErrorCallback onFailed) {
    Read<GroupSummary>(
        GetGroup, {{"Group", GroupKey(groupId)}}, [](const GroupSummary& group) { return group; }, std::move(onSuccess),
        std::move(onFailed));
}

// Uses the same operation as FetchGroupById; the argument sent decides whether the server searches
// by key or by name.
void BackendGroups::FetchGroupByName(const std::string& name, Callback<const GroupSummary&> onSuccess,
                                     ErrorCallback onFailed) {
    Read<GroupSummary>(
        GetGroup, {{"GroupName", name}}, [](const GroupSummary& group) { return group; }, std::move(onSuccess),
        std::move(onFailed));
}

void BackendGroups::FetchInvitedPlayers(const std::string& groupId,
                                        Callback<const std::vector<GroupInvitation>&> onSuccess,
                                        ErrorCallback onFailed) {
    // The wrapper record is opened here, so the caller gets the bare list. A group without
    // invitations succeeds with an empty vector.
    Read<ListGroupInvitationsResult>(
        ListGroupInvitations, {{"Group", GroupKey(groupId)}},
        [](const ListGroupInvitationsResult& listed) { return listed.Invitations; }, std::move(onSuccess),
        std::move(onFailed));
}

void BackendGroups::FetchReceivedApplications(const std::string& groupId,
                                              Callback<const std::vector<GroupApplication>&> onSuccess,
                                              ErrorCallback onFailed) {
    Read<ListGroupApplicationsResult>(
        ListGroupApplications, {{"Group", GroupKey(groupId)}},
        [](const ListGroupApplicationsResult& listed) { return listed.Applications; }, std::move(onSuccess),
        std::move(onFailed));
}

void BackendGroups::SetObject(const std::string& objectName, const std::string& data, const EntityKey& entity,
                              AnswerCallback onSuccess, ErrorCallback onFailed) {
    // The operation takes a list of objects, and one is sent. The data goes in as a JSON string
    // even if it holds JSON text itself, so a reader has to undo that layer, as ParseObjectString
    // does.
    Api().CallDirect(
        GroupOperations::SetObjects,
        {{"Entity", entity}, {"Objects", json::array({{{"ObjectName", objectName}, {"DataObject", data}}})}},
        std::move(onSuccess), std::move(onFailed));
}

// Writes one object, like SetObject, but for callers that do not need the answer.
void BackendGroups::SetObjects(const std::string& objectName, const std::string& data, const EntityKey& entity,
                               Callback<> onSuccess, ErrorCallback onFailed) {
    SetObject(objectName, data, entity, {this, [onSuccess] { onSuccess(); }}, std::move(onFailed));
}

void BackendGroups::GetObjects(const EntityKey& entity, Callback<const ObjectsByName&> onSuccess,
                               ErrorCallback onFailed) {
    Api().CallDirect(GroupOperations::GetObjects, {{"Entity", entity}},
                     {this,
                      [onSuccess](const CloudAnswer& answer) {
                          ObjectsByName objects;
                          // An answer without a result or without Objects falls back to this empty
                          // object, so onSuccess still runs, with an empty map.
                          const json none = json::object();
                          // The reference keeps the chosen value alive for the loop below, since
                          // items() only refers to the json it is called on.
                          const json& listed = answer.HasResult() ? answer.Result().value("Objects", none) : none;
                          // Each value is turned back into JSON text, the form that ParseText
                          // reads: the string Wolves is stored with its quotes, and
                          // ParseObjectString returns it without them. A missing DataObject is
                          // stored as the text null.
                          for (const auto& [name, object] : listed.items())
                              objects[name] = {name, object.value("DataObject", json()).dump()};
                          onSuccess(objects);
                      }},
                     std::move(onFailed));
}

void BackendGroups::GetGroupData(const std::string& groupId, Callback<const ObjectsByName&> onSuccess,
                                 ErrorCallback onFailed) {
    // A group is an entity like a player, told apart by its type, so its objects are read in the
    // same way.
    GetObjects({groupId, kGroupType}, std::move(onSuccess), std::move(onFailed));
}

// The caller is not told how this ends: success and failure are only logged. Use SetObject where
// the outcome matters.
void BackendGroups::SetGroupData(const std::string& groupId, const std::string& objectName, const std::string& value) {
    SetObject(objectName, value, {groupId, kGroupType},
              {this, [] { Log::Info("[BackendGroups] OnSetGroupDataSuccess"); }},
              {this, [](const BackendError& error) { Log::Warning("{}", error.GenerateErrorReport()); }});
}

void BackendGroups::ChangePlayerRole(const std::string& groupId, const EntityKey& entity, const std::string& roleId,
                                     Callback<> onSuccess, ErrorCallback onFailed) {
    // The member list is the one used by KickMember, with the new role added. The role must
    // already exist in the group under this id.
    json arguments = Listing(groupId, entity);
    arguments["DestinationRoleId"] = roleId;
    Send(ChangeMemberRole, arguments, std::move(onSuccess), std::move(onFailed));
}

void BackendGroups::GetProfiles(const std::vector<EntityKey>& entities,
                                Callback<const std::vector<EntityProfile>&> onSuccess, ErrorCallback onFailed) {
    // Logs the number of keys only, not the keys.
    Log::Info("[BackendGroups] Keys: {}", entities.size());
    // All entities go in one call. The profiles are passed on in the order of the answer and are
    // not matched to the entities, so callers should not pair the two lists by index.
    Read<GetProfilesResult>(
        GroupOperations::GetProfiles, {{"Entities", entities}},
        [](const GetProfilesResult& read) { return read.Profiles; }, std::move(onSuccess), std::move(onFailed));
}
