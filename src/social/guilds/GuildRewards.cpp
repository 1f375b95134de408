/*
 * Turns guild experience into numbered rewards and pays out those the player has not claimed yet.
 * The number earned comes from the guild record in Guilds, the number claimed from the user data
 * read at login, and the rewards between the two are open. A claim asks the server first; Grant
 * then moves the claimed count and hands out the items.
 */
#include "social/guilds/GuildRewards.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "engine/core/Log.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/guilds/Guilds.h"

#include <nlohmann/json.hpp>

namespace {

/// One round of the rewards.
struct GuildRewardList {
    Obtainables Rewards;

    GuildRewardList() {
        const ContentNode names = Content::Load("social/guilds.json")["Rewards"];
        Rewards = ObtainableCatalog::ReadList(names);
        // GetRewardIndex takes a remainder by the size of this list, so it must not be empty.
        if (Rewards.empty())
            names.Fail("needs at least one reward");
    }
};

// Leaves out `claimed` and includes `last`: 2 and 5 give rewards 3, 4 and 5. Empty when `claimed`
// has reached or passed `last`, as after a move to a guild with less experience.
Obtainables GetRewardsBetween(int claimed, int last) {
    Obtainables rewards;
    for (int before = claimed; before < last; ++before)
        rewards.push_back(GuildRewards::GetReward(before + 1));
    return rewards;
}

} // namespace

void GuildRewards::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &GuildRewards::OnAuthenticated);
}

void GuildRewards::OnAuthenticated(const CombinedInfo& info) {
    // Without a stored entry the count stays as it is; text that is no number makes it 0.
    if (const std::optional<std::string> claimed = info.FindUserData(GameStatics::KEY_GUILD_REWARDS))
        m_RewardsClaimed = TextParsing::ParseInt(*claimed).value_or(0);
}

// With three rewards in the list, number 3 gives index 2 and number 4 starts over at 0.
int GuildRewards::GetRewardIndex(int number) {
    return std::max(number - 1, 0) % static_cast<int>(Content::Catalog<GuildRewardList>().Rewards.size());
}

Obtainable GuildRewards::GetReward(int number) {
    return Content::Catalog<GuildRewardList>().Rewards[GetRewardIndex(number)];
}

Obtainable GuildRewards::GetNextReward() const {
    return Find<Guilds>()->CurrentGuild() ? GetReward(GetTotalRewards() + 1) : nullptr;
}

int GuildRewards::GetTotalRewards() const {
    const std::optional<Guild>& guild = Find<Guilds>()->CurrentGuild();
    return guild ? guild->GuildExperience / GuildRules::ExpToReward : 0;
}

// Counted from zero experience, not from the present amount: with 2 rewards earned it is 3 *
// ExpToReward.
int GuildRewards::GetNextRewardExperience() const {
    return (GetTotalRewards() + 1) * GuildRules::ExpToReward;
}

Obtainables GuildRewards::GetUnclaimedRewards() const {
    if (Find<Guilds>()->CurrentGuild() && m_RewardsClaimed >= GetTotalRewards())
        Log::Info("[GuildsRewards] GetUnclaimedRewards: All rewards are claimed");
    return GetRewardsBetween(m_RewardsClaimed, GetTotalRewards());
}

void GuildRewards::Claim(int number, Callback<const Obtainables&> onClaimed) {
    Find<BackendAPI>()->CallQuietly(GroupOperations::ClaimGuildRewards, {{"Number", number}},
                                    {this, [=, this](const CloudAnswer& answer) { onClaimed(Grant(answer, number)); }},
                                    {this, [onClaimed] { onClaimed({}); }});
}

Obtainables GuildRewards::Grant(const CloudAnswer& answer, int number) {
    if (!answer.IsSuccess())
        return {};
    m_RewardsClaimed = number;
    // The server's count decides where the grant starts: claiming 5 with `claimedBefore` 3 grants
    // 4 and 5. Without that field the range is empty and nothing is granted.
    const Obtainables rewards = GetRewardsBetween(answer.GetInt("claimedBefore").value_or(number), number);
    ObtainableHelper::ObtainItems(rewards);
    return rewards;
}
