/*
 * A page that fetches the guild ranking when shown and fills its list from the answer, marking the
 * player's guild.
 */
#pragma once

#include "social/guilds/screens/GuildPage.h"

struct GuildRanking;

/// The server's most experienced guilds.
class GuildRankingsUI : public GuildPage {
public:
    GuildRankingsUI() : GuildPage(SocialCategory::GuildRanking, "GuildRankingsUI.qml") {}

private:
    void RefreshUI() override;
    void ShowRanking(const GuildRanking& ranking);

    ui::List m_Rows{m_View, "guilds"};
};
