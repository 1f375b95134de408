#pragma once

#include "contract/social/Guild.h"

#include <optional>

namespace server {

class Context;

/// A player's place in a guild.
struct GuildSeat {
    std::string GuildId;
    GuildRole Role = GuildRole::Soldier;
};

/// The guilds and their members, as seen from inside a call.
class GuildStore {
public:
    explicit GuildStore(Context& context) : m_Context(context) {}

    std::optional<GuildSeat> FindSeat(const std::string& playerId) const;
    /// The id of the caller's guild. Refuses a caller who has none, or whose rank is below `lowest`.
    std::string GetCallersGuild(GuildRole lowest = GuildRole::Soldier) const;
    /// Letter case does not matter.
    std::optional<std::string> FindIdByName(const std::string& name) const;
    /// Refuses an unknown id.
    Guild Read(const std::string& guildId) const;

    /// Refuses a full guild, and a player who has one. The player's invitations and applications lapse.
    void AddMember(const std::string& guildId, const std::string& playerId, GuildRole role);
    /// The last member takes the guild along.
    void RemoveMember(const std::string& guildId, const std::string& playerId);

private:
    Context& m_Context;
};

} // namespace server
