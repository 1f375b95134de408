#pragma once

#include "contract/GameStatics.h"

/// The two rows of level rewards. Each has an entry for every level from 2 on, and a claim names it by its index.
namespace LevelTrack {

/// The entries below it only keep the indices in step with the levels.
inline constexpr int FirstRewardLevel = 11;
inline constexpr const char* PremiumPassProductId = "premium_rewards";

constexpr int GetLevel(int index) {
    return index + 2;
}

constexpr int GetIndex(int level) {
    return level - 2;
}

/// Of the title data that lists the row.
constexpr const char* GetRowKey(bool premium) {
    return premium ? GameStatics::KEY_LEVEL_REWARDS_PREMIUM : GameStatics::KEY_LEVEL_REWARDS;
}

/// Of the read-only record that lists the claimed indices.
constexpr const char* GetClaimsKey(bool premium) {
    return premium ? GameStatics::KEY_PREM_LEVEL_REWARD_CLAIMS : GameStatics::KEY_LEVEL_REWARD_CLAIMS;
}

} // namespace LevelTrack
