#pragma once

#include "contract/JsonRecord.h"

#include <vector>

/// The title data "daily_rewards": the obtainable of each day of the login ladder.
struct DailyRewardsData {
    /// This many hours between two daily resets break the streak.
    static constexpr int kHoursToBreakStreak = 48;

    std::vector<int> RewardIds;
};
DECLARE_JSON_RECORD(DailyRewardsData);
