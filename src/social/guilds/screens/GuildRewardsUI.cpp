/*
 * Shows progress to the guild's next reward and claims the waiting ones. A claim blocks the window
 * until its answer arrives, and the window's refresh then unblocks it and redraws this page.
 */
#include "social/guilds/screens/GuildRewardsUI.h"

#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"
#include "social/guilds/GuildRewards.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"

void GuildRewardsUI::OnCreate() {
    m_Rows.On("claimed", this, &GuildRewardsUI::Claim);
    RedrawWhenRefreshed();
}

void GuildRewardsUI::RefreshUI() {
    const GuildRewards& rewards = *Find<GuildRewards>();
    // value() throws without a guild. The window offers this tab to members alone and sends its
    // refresh event only while a guild exists.
    const int experience = Find<Guilds>()->CurrentGuild().value().GuildExperience;
    if (const Obtainable next = rewards.GetNextReward())
        m_View.Set("next", LootItemUI::Row(*next));
    m_Progress.SetValue(experience, rewards.GetNextRewardExperience());
    m_Progress.SetText(fmt::format("{}/{}", experience, rewards.GetNextRewardExperience()));
    m_Rows.SetRows(LootItemUI::Rows(rewards.GetUnclaimedRewards()));
}

void GuildRewardsUI::Claim(int index) {
    GuildUI::EnableBlockPanel({});
    GuildRewards& rewards = *Find<GuildRewards>();
    // Turns the row into a count from the first reward on. With 3 claimed, row 2 gives 3 + 2 + 1 =
    // 6, which covers rewards 4, 5 and 6.
    rewards.Claim(rewards.RewardsClaimed() + index + 1, {this, &GuildRewardsUI::OnClaimed});
}

void GuildRewardsUI::OnClaimed(const Obtainables& rewards) {
    // Refreshes before the result is shown, whether the claim succeeded or not, so the panel is
    // lifted in both cases. An empty list counts as a failure.
    Find<GuildUI>()->RefreshUI();
    if (rewards.empty())
        Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
    else
        Find<ObtainItemUI>()->ShowObtained(ObtainableHelper::MergeItems(rewards));
}
