/*
 * Reads and changes guilds, their roles and their members through the database of the current
 * call, and holds the helpers that read and check the arguments of guild calls. GroupStore keeps
 * no state beyond its reference to the call, so each method sees the rows as they are at that
 * moment. Rank is checked only where RequireCallersRank is called: the methods that change a guild
 * leave that to their callers. Creating a guild and accepting a request both seat players through
 * AddMember, which upholds the size limit and the rule of one guild per player.
 */
#include "server/social/GroupStore.h"

#include "contract/TextParsing.h"
#include "server/frame/Context.h"

#include <algorithm>

namespace server {

using enum BackendErrorCode;
using namespace GuildRules;

namespace {

/// The role names that a new guild's roles carry.
constexpr std::array<std::array<const char*, 2>, 3> kGuildRoles{
    {{LeaderRoleId, "Leaders"}, {LieutenantRoleId, LieutenantRoleId}, {SoldierRoleId, "Members"}}};
// Sorts 'admins' first, 'members' last and every other role between them, where ListMembers orders
// them by id. The two ids are spelt out in the SQL, so they have to match the ids that are stored.
constexpr const char* kRoleOrder = "CASE role_id WHEN 'admins' THEN 0 WHEN 'members' THEN 2 ELSE 1 END";

} // namespace

std::optional<GroupSeat> GroupStore::FindSeat(const std::string& playerId) const {
    const auto row =
        m_Context.Sql().QueryRow("SELECT guild_id, role_id FROM guild_members WHERE player_id = ?", playerId);
    if (!row) {
        return std::nullopt;
    }
    return GroupSeat{(*row)[0].Text(), (*row)[1].Text()};
}

GroupSeat GroupStore::RequireCallersRank(const std::string& groupId, GuildRole lowest) const {
    const std::optional<GroupSeat> seat = FindSeat(m_Context.Caller().Id());
    // This check also guards the next one, which reads the seat without testing it again.
    Require(seat && seat->GroupId == groupId, NotAllowed, "You are not a member of that guild");
    // The comparison relies on GuildRole's values rising with rank.
    Require(seat->GetRank() >= lowest, NotAllowed, "Your rank does not allow that");
    return *seat;
}

GroupSummary GroupStore::Read(const std::string& groupId) const {
    const auto row = m_Context.Sql().QueryRow("SELECT name, experience FROM guilds WHERE id = ?", groupId);
    Require(row.has_value(), NotFound, "The guild no longer exists");
    return {GroupKey(groupId), (*row)[0].Text(), (*row)[1].Int()};
}

std::optional<std::string> GroupStore::FindIdByName(const std::string& name) const {
    const SqlValue id = m_Context.Sql().QueryValue("SELECT id FROM guilds WHERE name = ?", name);
    return id.IsNull() ? std::nullopt : std::optional(id.Text());
}

bool GroupStore::HasRole(const std::string& groupId, const std::string& roleId) const {
    return m_Context.Sql()
        .QueryRow("SELECT 1 FROM guild_roles WHERE guild_id = ? AND role_id = ?", groupId, roleId)
        .has_value();
}

ListGroupMembersResult GroupStore::ListMembers(const std::string& groupId) const {
    // Refuses an unknown guild, which would otherwise look like one without roles.
    Read(groupId);
    ListGroupMembersResult listed;
    Database& sql = m_Context.Sql();
    for (const Row& role : sql.Query(fmt::format("SELECT role_id, role_name FROM guild_roles WHERE guild_id = ? "
                                                 "ORDER BY {}, role_id",
                                                 kRoleOrder),
                                     groupId)) {
        // A role that nobody holds is listed too, with no members.
        GroupRoleMembers& members = listed.Members.emplace_back(GroupRoleMembers{role[0].Text(), role[1].Text(), {}});
        // Serials rise as members join, so each role lists its longest-standing members first.
        for (const Row& member : sql.Query("SELECT player_id FROM guild_members WHERE guild_id = ? AND role_id = ? "
                                           "ORDER BY serial",
                                           groupId, members.RoleId)) {
            members.Members.push_back({PlayerKey(member[0].Text())});
        }
    }
    return listed;
}

int GroupStore::CountMembers(const std::string& groupId) const {
    return m_Context.Sql().QueryValue("SELECT COUNT(*) FROM guild_members WHERE guild_id = ?", groupId).Int();
}

int GroupStore::CountLeaders(const std::string& groupId) const {
    return m_Context.Sql()
        .QueryValue("SELECT COUNT(*) FROM guild_members WHERE guild_id = ? AND role_id = ?", groupId, LeaderRoleId)
        .Int();
}

// Takes the name as it is: the caller has to have checked that it is well formed and free. The
// guild's row is written before the creator joins, because AddMember updates that row first. The
// experience is left to the column's default and comes back through Read.
GroupSummary GroupStore::Create(const std::string& name, const std::string& creatorId) {
    const std::string id = m_Context.Random().NewId();
    m_Context.Sql().Execute("INSERT INTO guilds (id, name, name_key) VALUES (?, ?, ?)", id, name, FoldName(name));
    for (const auto& [roleId, roleName] : kGuildRoles) {
        AddRole(id, roleId, roleName);
    }
    AddMember(id, creatorId, LeaderRoleId);
    return Read(id);
}

void GroupStore::AddRole(const std::string& groupId, const std::string& roleId, const std::string& roleName) {
    m_Context.Sql().Execute("INSERT INTO guild_roles VALUES (?, ?, ?)", groupId, roleId, roleName);
}

void GroupStore::AddMember(const std::string& groupId, const std::string& playerId, const std::string& roleId) {
    Database& sql = m_Context.Sql();
    // Two joins at once would each count the seats before the other's took one, and on a shared database both would
    // commit past the limit. Writing the guild's row first makes them change the same row, so that one of them waits
    // or runs again and counts the seat that the other took.
    sql.Execute("UPDATE guilds SET name = name WHERE id = ?", groupId);
    Require(!FindSeat(playerId), AlreadyExists, "The player is in a guild already");
    // The highest serial is read rather than derived from the count, because members who leave
    // make gaps: with serials 1, 2 and 5 the count is 3, but the next serial is 6.
    const Row seats =
        sql.QueryRow("SELECT COUNT(*), MAX(serial) FROM guild_members WHERE guild_id = ?", groupId).value();
    Require(seats[0].Int() < MaxPlayers, LimitExceeded, "The guild is full");
    sql.Execute("INSERT INTO guild_members (player_id, guild_id, serial, role_id) VALUES (?, ?, ?, ?)", playerId,
                groupId, seats[1].Int64() + 1, roleId);
    // Drops requests of both kinds and to all guilds, since a player with a seat can join no
    // other.
    sql.Execute("DELETE FROM guild_requests WHERE player_id = ?", playerId);
}

void GroupStore::RemoveMember(const std::string& groupId, const std::string& playerId) {
    Database& sql = m_Context.Sql();
    sql.Execute("DELETE FROM guild_members WHERE player_id = ? AND guild_id = ?", playerId, groupId);
    // Counted after the delete: with two members the first to leave makes it 1 and the guild
    // stays, and the second makes it 0 and the guild goes.
    if (CountMembers(groupId) == 0) {
        Delete(groupId);
    }
}

// Rows and objects that belong to the guild go before its own row, so that nothing is left naming
// a guild that is gone. Callers decide whether it may end at all.
void GroupStore::Delete(const std::string& groupId) {
    Database& sql = m_Context.Sql();
    sql.Execute("DELETE FROM guild_members WHERE guild_id = ?", groupId);
    sql.Execute("DELETE FROM guild_requests WHERE guild_id = ?", groupId);
    sql.Execute("DELETE FROM guild_roles WHERE guild_id = ?", groupId);
    m_Context.Objects(groupId).Clear();
    sql.Execute("DELETE FROM guilds WHERE id = ?", groupId);
}

std::string ReadGroupId(const Arguments& arguments, const std::string& name) {
    return arguments.Record(name).Text("Id");
}

// Checks the kind of entity but not whether such a player exists, which is left to the caller.
std::string ReadPlayerId(const Arguments& arguments, const std::string& name) {
    const Arguments key = arguments.Record(name);
    Require(key.Text("Type") == EntityKey::kPlayerType, InvalidParams, "Only players can do that");
    return key.Text("Id");
}

std::string CheckLine(std::string_view text, int minLength, int maxLength) {
    std::string line(TextParsing::Trim(text));
    // Measured after trimming, so spaces around the text neither help to reach the minimum nor
    // count against the maximum. With a minimum of 0, as for a guild's message, an empty line
    // passes.
    const int length = TextParsing::CountCharacters(line);
    Require(length >= minLength && length <= maxLength, InvalidParams,
            fmt::format("It needs {} to {} characters", minLength, maxLength));
    // Refuses all control characters below the space, tabs included. The parameter is unsigned
    // because the bytes of non-ASCII letters in UTF-8 would be negative in a signed char and be
    // refused as well.
    Require(std::ranges::none_of(line, [](unsigned char c) { return c < ' '; }), InvalidParams,
            "It cannot hold line breaks");
    return line;
}

EntityKey GroupKey(const std::string& groupId) {
    return {groupId, kGroupType};
}

EntityKey PlayerKey(const std::string& playerId) {
    return {playerId, EntityKey::kPlayerType};
}

} // namespace server
