/*
 * Defines the JSON conversions of the chest and egg records and balances rarity chances so that
 * they add up to 1.
 */
#include "contract/rewards/SealedRewards.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(LootRarity, Rarity, Chance);
DEFINE_JSON_RECORD(ChestData, StackRewardCount, StackRewards, CategoryRewardChance, CategoryRarities);
DEFINE_JSON_RECORD(ChestDataItem, Id, Value);
DEFINE_JSON_RECORD(ChestSaveData, Data);
DEFINE_JSON_RECORD(OpenChestsResult, Rewards, Rarities);
DEFINE_JSON_RECORD(EggData, CategoryRarities);
DEFINE_JSON_RECORD(EggDataItem, Id, Value);
DEFINE_JSON_RECORD(EggsSaveData, Data);
DEFINE_JSON_RECORD(OpenEggsResultItem, Rarity, Value);
DEFINE_JSON_RECORD(OpenEggsResult, Rewards);

std::vector<LootRarity> GetEffectiveRarities(std::vector<LootRarity> rarities) {
    // An empty list would make size() - 1 wrap around below and leave front() without an element.
    if (rarities.empty())
        return rarities;
    // The stable sort lets the earlier of two equal chances stay first and take the remainder.
    std::ranges::stable_sort(rarities, std::greater{}, &LootRarity::Chance);
    float others = 0;
    for (size_t index = rarities.size() - 1; index > 0; --index)
        others += rarities[index].Chance;
    // Chances 0.2, 0.5 and 0.1 sort to 0.5, 0.2 and 0.1, and the first becomes 0.7.
    rarities.front().Chance = 1 - others;
    return rarities;
}
