/*
 * Fetches the guild ranking anew whenever the page is shown and lists it in the order received.
 * The status line covers the wait and a failure, and is cleared once the rows are set.
 */
#include "social/guilds/screens/GuildRankingsUI.h"

#include "session/gateway/BackendAPI.h"
#include "social/guilds/Guilds.h"

#include <nlohmann/json.hpp>

void GuildRankingsUI::RefreshUI() {
    // Clears the earlier ranking first, so that a failed fetch does not leave old rows under its
    // message.
    m_Rows.SetRows({});
    m_View.Set("status", "Fetching...");
    Find<BackendAPI>()->Read<GuildRanking>(GroupOperations::GetGuildRanking, {}, {this, &GuildRankingsUI::ShowRanking},
                                           {this, [this] { m_View.Set("status", "Failed to fetch"); }});
}

void GuildRankingsUI::ShowRanking(const GuildRanking& ranking) {
    const std::optional<Guild>& mine = Find<Guilds>()->CurrentGuild();
    std::vector<ui::Props> rows;
    for (const GuildRankingEntry& guild : ranking.Guilds) {
        // Without a guild of the player's own, no row is marked.
        rows.push_back({{"name", guild.GuildName},
                        {"members", fmt::format("{}/{}", guild.GuildMembers, GuildRules::MaxPlayers)},
                        {"experience", guild.GuildExperience},
                        {"marked", mine && mine->GroupId == guild.GroupId}});
    }
    m_Rows.SetRows(rows);
    m_View.Set("status", "");
}
