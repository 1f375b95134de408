/*
 * Gives a leaderboard's prize record its JSON form.
 */
#include "contract/social/Leaderboard.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(LeaderboardRewardData, Price, PriceType, MinRank, MaxRank);
