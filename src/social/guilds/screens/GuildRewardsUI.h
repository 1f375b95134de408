#pragma once

#include "rewards/obtainables/Obtainable.h"
#include "social/guilds/screens/GuildPage.h"

/// The guild's next reward, the way there, and the rewards that wait to be claimed.
class GuildRewardsUI : public GuildPage {
public:
    GuildRewardsUI() : GuildPage(SocialCategory::GuildRewards, "GuildRewardsUI.qml") {}

private:
    void OnCreate() override;
    void RefreshUI() override;
    /// Takes the rows above it too, as rewards are claimed in order.
    void Claim(int index);
    void OnClaimed(const Obtainables& rewards);

    ui::Bar m_Progress{m_View, "progress"};
    ui::List m_Rows{m_View, "unclaimed"};
};
