#pragma once

#include "rewards/obtainables/Obtainable.h"

/// What one level gives on one row of the level-reward track.
struct TrophyReward {
    int Level = 0;
    /// Null when the row names something that this version of the game does not know.
    Obtainable Reward;
    bool IsPremium = false;
    bool IsClaimed = false;
};
