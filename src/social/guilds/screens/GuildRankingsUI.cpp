#include "social/guilds/screens/GuildRankingsUI.h"

#include "social/guilds/Guilds.h"

void GuildRankingsUI::RefreshUI() {
    m_Rows.SetRows({});
    m_View.Set("status", "Fetching...");
    BackendGroups::FetchRanking({this, &GuildRankingsUI::ShowRanking},
                                {this, [this] { m_View.Set("status", "Failed to fetch"); }});
}

void GuildRankingsUI::ShowRanking(const GuildRanking& ranking) {
    const std::optional<Guild>& mine = Find<Guilds>()->CurrentGuild();
    std::vector<ui::Props> rows;
    for (const GuildBaseData& guild : ranking.Guilds) {
        rows.push_back({{"name", guild.GuildName},
                        {"members", fmt::format("{}/{}", guild.GuildMembers, GuildRules::MaxPlayers)},
                        {"experience", guild.GuildExperience},
                        {"marked", mine && mine->GroupId == guild.GroupId}});
    }
    m_Rows.SetRows(rows);
    m_View.Set("status", "");
}
