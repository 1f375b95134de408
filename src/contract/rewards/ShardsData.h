#pragma once

#include "contract/JsonRecord.h"
#include "contract/Rarity.h"

#include <vector>

struct ShardData {
    ::Rarity Rarity = ::Rarity::Common;
    int Price = 0;  ///< To unlock one skill.
    int Reward = 0; ///< Given in place of a skill when none is left to find.
};
DECLARE_JSON_RECORD(ShardData);

/// What skills are worth in skill shards.
struct ShardsData {
    std::vector<ShardData> Data;

    /// 0 for a rarity without a row.
    int GetPrice(Rarity rarity) const;
};
DECLARE_JSON_RECORD(ShardsData);
