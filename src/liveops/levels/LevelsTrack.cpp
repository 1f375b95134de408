/*
 * Builds the free and the premium row from the login data and answers which of their entries the
 * player can claim. A reward's place in its row is the key throughout: LevelTrack turns it into a
 * level and back, the claimed ids are such places, and a claim is sent with one. Searches run from
 * the lowest level up and leave the decision to CanBeClaimed. A claim changes the row when the
 * backend's answer arrives, not before.
 */
#include "contract/BackendRecords.h"
#include "contract/LevelTrack.h"
#include "liveops/levels/LevelRewardsBattlePass.h"
#include "liveops/levels/Levels.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void Levels::LoadRewards(const CombinedInfo& info, bool premium) {
    // The parse is told not to throw: malformed text gives a discarded value, for which contains
    // is false, and the row stays empty.
    const auto data =
        nlohmann::json::parse(info.FindTitleData(LevelTrack::GetRowKey(premium)).value_or(""), nullptr, false);
    const std::vector<int> claimed =
        GameStatics::ParseIds(info.FindReadOnlyData(LevelTrack::GetClaimsKey(premium)).value_or(""));

    std::vector<TrophyReward>& row = premium ? RewardsPremium : Rewards;
    row.clear();
    if (!data.contains("Rewards"))
        return;
    for (const int id : data.at("Rewards")) {
        // The size before the push is this entry's place. An id that the catalogue lacks is
        // therefore still pushed, or the rewards after it would slip to lower levels.
        const int index = static_cast<int>(row.size());
        row.push_back({.Level = LevelTrack::GetLevel(index),
                       .Reward = ObtainableCatalog::Instance().FindById(id),
                       .IsPremium = premium,
                       .IsClaimed = std::ranges::count(claimed, index) > 0});
    }
}

const TrophyReward* Levels::GetRewardByLevel(int level, bool premium) const {
    const std::vector<TrophyReward>& row = premium ? RewardsPremium : Rewards;
    const int index = LevelTrack::GetIndex(level);
    return index >= 0 && index < std::ssize(row) ? &row[index] : nullptr;
}

// An entry whose item the catalogue lacks is never claimable: it would light the badge for a reward that the
// track cannot show and the claim cannot grant.
bool Levels::CanBeClaimed(const TrophyReward& reward) const {
    return reward.Reward && !reward.IsClaimed && GetLevel() >= reward.Level &&
           (!reward.IsPremium || Find<LevelRewardsBattlePass>()->IsOwned);
}

std::optional<int> Levels::FindClaimable(bool premium, int fromLevel, int toLevel) const {
    for (int level = std::max(fromLevel, LevelTrack::FirstRewardLevel); level <= toLevel; ++level) {
        if (const TrophyReward* reward = GetRewardByLevel(level, premium); reward && CanBeClaimed(*reward))
            return level;
    }
    return std::nullopt;
}

bool Levels::HasClaimableReward(int fromLevel, int toLevel) const {
    return FindClaimable(false, fromLevel, toLevel) || FindClaimable(true, fromLevel, toLevel);
}

int Levels::GetLowestClaimable(bool premium) const {
    return FindClaimable(premium, 1, MaxLevel).value_or(GetLevel());
}

void Levels::ClaimReward(const TrophyReward& reward, Callback<const TrophyReward&, bool> onResult) {
    const int index = LevelTrack::GetIndex(reward.Level);
    // The index is captured and not the reference, because another login may clear and refill the
    // row before the answer comes.
    const auto onAnswer = [this, index, premium = reward.IsPremium, onResult](const CloudAnswer& answer) {
        TrophyReward& entry = (premium ? RewardsPremium : Rewards).at(index);
        if (answer.IsSuccess()) {
            // Marked before the event, so that a listener no longer counts this entry as
            // claimable.
            entry.IsClaimed = true;
            if (entry.Reward)
                entry.Reward->Obtain();
            OnRewardClaimed.Raise(entry);
        }
        onResult(entry, answer.IsSuccess());
    };
    Find<BackendAPI>()->CloudClaimLevelReward(index, reward.IsPremium, {this, onAnswer});
}
