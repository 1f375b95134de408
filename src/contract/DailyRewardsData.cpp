/*
 * Converts the login ladder's reward ids to and from JSON.
 */
#include "contract/DailyRewardsData.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(DailyRewardsData, RewardIds);
