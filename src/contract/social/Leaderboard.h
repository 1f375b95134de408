#pragma once

#include "contract/CurrencyType.h"
#include "contract/JsonRecord.h"

/// Each name is also that of the statistic which the board ranks, and the title-data key of its prizes.
enum class Leaderboard { Pet_Level, Tower_Floor_Monthly, Tower_Kills_Weekly, Elo_Score, Ranked_Wins, Elo_Score_Skill };

/// The prize of the ranks from `MinRank` to `MaxRank`, which count from 1.
struct LeaderboardRewardData {
    int Price = 0;
    CurrencyType PriceType = CurrencyType::Soft;
    int MinRank = 0;
    int MaxRank = 0;
};
DECLARE_JSON_RECORD(LeaderboardRewardData);
