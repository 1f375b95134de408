#pragma once

#include "contract/social/Groups.h"
#include "contract/social/GuildRules.h"

#include <optional>

namespace server {

class Context;
class Arguments;

/// A player's place in a group.
struct GroupSeat {
    std::string GroupId;
    std::string RoleId;

    GuildRole GetRank() const { return GuildRules::ConvertToRole(RoleId); }
};

/// The groups, their roles and their members, as seen from inside a call. A player is a member of one group at most.
class GroupStore {
public:
    explicit GroupStore(Context& context) : m_Context(context) {}

    std::optional<GroupSeat> FindSeat(const std::string& playerId) const;
    /// Refuses a caller who is not a member of the group, or whose rank is below `lowest`.
    GroupSeat RequireCallersRank(const std::string& groupId, GuildRole lowest) const;
    /// Refuses an unknown group.
    GroupSummary Read(const std::string& groupId) const;
    std::optional<std::string> FindIdByName(const std::string& name) const;
    bool HasRole(const std::string& groupId, const std::string& roleId) const;
    ListGroupMembersResult ListMembers(const std::string& groupId) const;
    int CountMembers(const std::string& groupId) const;
    int CountLeaders(const std::string& groupId) const;

    /// With the roles of a guild; the creator leads it.
    GroupSummary Create(const std::string& name, const std::string& creatorId);
    void AddRole(const std::string& groupId, const std::string& roleId, const std::string& roleName);
    /// Refuses a full group, and a player who has one. The player's invitations and applications lapse.
    void AddMember(const std::string& groupId, const std::string& playerId, const std::string& roleId);
    /// The last member takes the group along.
    void RemoveMember(const std::string& groupId, const std::string& playerId);
    void Delete(const std::string& groupId);

private:
    Context& m_Context;
};

/// The id of the group that an argument names by its key.
std::string ReadGroupId(const Arguments& arguments, const std::string& name = "Group");
/// The id of the player that an argument names by its key; refuses other kinds of entity.
std::string ReadPlayerId(const Arguments& arguments, const std::string& name = "Entity");
/// One line of a player's own words, trimmed. It is stored as written, and the screens never read it as mark-up.
std::string CheckLine(std::string_view text, int minLength, int maxLength);
EntityKey GroupKey(const std::string& groupId);
EntityKey PlayerKey(const std::string& playerId);

} // namespace server
