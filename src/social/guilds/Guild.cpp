/*
 * Joins a guild's two maps by entity id to find the display name of its first leader.
 */
#include "social/guilds/Guild.h"

#include "social/guilds/BackendGroups.h"

std::string Guild::GetLeaderName() const {
    if (!PlayerRolesMap || !PlayerProfilesMap)
        return "";
    for (const auto& [entityId, roleId] : *PlayerRolesMap) {
        if (GuildRules::ConvertToRole(roleId) != GuildRole::Leader)
            continue;
        // The first leader settles it: without a profile the name is empty, and later leaders are
        // not tried.
        const EntityProfile* profile = PlayerProfilesMap->Find(entityId);
        return profile ? BackendGroups::ParseObjectString(FindObject(profile->Objects, BackendObjectNames::DisplayName))
                       : "";
    }
    return "";
}
