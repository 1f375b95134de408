#pragma once

#include "contract/social/Groups.h"
#include "contract/social/GuildRules.h"
#include "engine/core/OrderedMap.h"

#include <optional>
#include <string>

/// The player's guild as its last load found it; each load replaces it whole.
struct Guild {
    static constexpr int MaxGuildMembers = GuildRules::MaxPlayers;

    std::string GroupId;
    std::string GuildName;
    /// Absent until a load has read the group's objects; empty when the group has no message.
    std::optional<std::string> GuildMessage;
    int GuildExperience = 0;
    /// Entity id to role id, in the order in which the load listed them; absent until it has listed the members.
    std::optional<OrderedMap<std::string, std::string>> PlayerRolesMap;
    /// Entity id to profile, in the order of the answer; absent until the load has read the profiles.
    std::optional<OrderedMap<std::string, EntityProfile>> PlayerProfilesMap;

    /// 0 until the members are known.
    int GuildMembers() const { return PlayerRolesMap ? static_cast<int>(PlayerRolesMap->size()) : 0; }
    /// The "DisplayName" of the first leader that the load listed; empty when that cannot be known.
    std::string GetLeaderName() const;
};

/// What the invitation page shows of another guild.
struct GuildBaseData {
    std::string GuildName;
    int GuildMembers = 0;
};
