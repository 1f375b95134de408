#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

class CloudAnswer;
struct CombinedInfo;

/// The rewards that the guild's experience has earned, numbered from 1, and how many of them the player has claimed.
/// The count follows the player from guild to guild, so that no number pays twice.
class GuildRewards : public Component {
public:
    /// The place of reward number `number` in the list of content/social/guilds.json, which starts over when it runs
    /// out; 0 for a number below 1.
    static int GetRewardIndex(int number);
    static Obtainable GetReward(int number);

    int RewardsClaimed() const { return m_RewardsClaimed; }
    /// 0 without a guild.
    int GetTotalRewards() const;
    int GetNextRewardExperience() const;
    /// None without a guild.
    Obtainable GetNextReward() const;
    Obtainables GetUnclaimedRewards() const;

    /// Grants the unclaimed rewards up to that number once the server agrees. `onClaimed` gets none when it does not.
    void Claim(int number, Callback<const Obtainables&> onClaimed);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    Obtainables Grant(const CloudAnswer& answer, int number);

    int m_RewardsClaimed = 0;
};
