/*
 * Keeps guild membership in the database: it finds a player's seat, checks rank, reads a guild
 * with its members, and adds or removes members. Joining and leaving also tidy up what depends on
 * them, such as the player's open requests and a guild left empty.
 */
#include "server/social/GuildStore.h"

#include "server/frame/Context.h"

namespace server {

using enum BackendErrorCode;

// An empty result means the player is in no guild. The table's primary key is player_id, so there
// is at most one row.
std::optional<GuildSeat> GuildStore::FindSeat(const std::string& playerId) const {
    const auto row = m_Context.Sql().QueryRow("SELECT guild_id, role FROM guild_members WHERE player_id = ?", playerId);
    if (!row) {
        return std::nullopt;
    }
    return GuildSeat{(*row)[0].Text(), static_cast<GuildRole>((*row)[1].Int())};
}

std::string GuildStore::GetCallersGuild(GuildRole lowest) const {
    const std::optional<GuildSeat> seat = FindSeat(m_Context.Caller().Id());
    Require(seat.has_value(), NotAllowed, "You are not in a guild");
    // Roles are compared by value, so GuildRole must keep its values rising with rank.
    Require(seat->Role >= lowest, NotAllowed, "Your rank does not allow that");
    return seat->GuildId;
}

std::optional<std::string> GuildStore::FindIdByName(const std::string& name) const {
    const SqlValue id = m_Context.Sql().QueryValue("SELECT id FROM guilds WHERE name_key = ?", FoldName(name));
    return id.IsNull() ? std::nullopt : std::optional(id.Text());
}

Guild GuildStore::Read(const std::string& guildId) const {
    const auto row = m_Context.Sql().QueryRow("SELECT name, message, experience FROM guilds WHERE id = ?", guildId);
    Require(row.has_value(), NotFound, "The guild no longer exists");
    Guild guild{guildId, (*row)[0].Text(), (*row)[1].Text(), (*row)[2].Int(), {}};
    // Each newcomer gets a serial above those present, so members come out in the order they
    // joined.
    for (const Row& member : m_Context.Sql().Query("SELECT id, display_name, avatar_url, role FROM guild_members "
                                                   "JOIN players ON id = player_id WHERE guild_id = ? ORDER BY serial",
                                                   guildId)) {
        guild.Members.push_back(
            {member[0].Text(), member[1].Text(), member[2].Text(), static_cast<GuildRole>(member[3].Int())});
    }
    return guild;
}

void GuildStore::AddMember(const std::string& guildId, const std::string& playerId, GuildRole role) {
    Database& sql = m_Context.Sql();
    Require(!FindSeat(playerId), AlreadyExists, "The player is in a guild already");
    // An aggregate without GROUP BY yields one row even for a guild without members, so value()
    // has a row to return.
    const Row seats =
        sql.QueryRow("SELECT COUNT(*), MAX(serial) FROM guild_members WHERE guild_id = ?", guildId).value();
    Require(seats[0].Int() < GuildRules::MaxPlayers, LimitExceeded, "The guild is full");
    // If the highest serial is 7, the newcomer gets 8 and sorts last, even where earlier members
    // have left gaps.
    sql.Execute("INSERT INTO guild_members VALUES (?, ?, ?, ?)", playerId, guildId, static_cast<int>(role),
                seats[1].Int64() + 1);
    sql.Execute("DELETE FROM guild_requests WHERE player_id = ?", playerId);
}

void GuildStore::RemoveMember(const std::string& guildId, const std::string& playerId) {
    Database& sql = m_Context.Sql();
    sql.Execute("DELETE FROM guild_members WHERE player_id = ? AND guild_id = ?", playerId, guildId);
    if (!sql.QueryRow("SELECT 1 FROM guild_members WHERE guild_id = ? LIMIT 1", guildId)) {
        // Requests refer to the guild by foreign key, so they go before it.
        sql.Execute("DELETE FROM guild_requests WHERE guild_id = ?", guildId);
        sql.Execute("DELETE FROM guilds WHERE id = ?", guildId);
    }
}

} // namespace server
