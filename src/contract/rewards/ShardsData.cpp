/*
 * Defines the JSON conversions of the shard records and looks up unlock prices by rarity.
 */
#include "contract/rewards/ShardsData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(ShardData, Rarity, Price, Reward);
DEFINE_JSON_RECORD(ShardsData, Data);

int ShardsData::GetPrice(Rarity rarity) const {
    // If a rarity has several rows, the first one counts.
    const auto row = std::ranges::find(Data, rarity, &ShardData::Rarity);
    return row == Data.end() ? 0 : row->Price;
}
