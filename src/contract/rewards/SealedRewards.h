#pragma once

#include "contract/JsonRecord.h"
#include "contract/Rarity.h"

#include <string>
#include <vector>

// The records of chests and eggs: what they may hold, how many are added, and what came out.

struct LootRarity {
    ::Rarity Rarity = ::Rarity::Common;
    float Chance = 0;
};
DECLARE_JSON_RECORD(LootRarity);

/// The likeliest rarity first, with whatever chance the others leave: what is shown, and what is rolled.
std::vector<LootRarity> GetEffectiveRarities(std::vector<LootRarity> rarities);

struct ChestData {
    int StackRewardCount = 0;
    std::vector<int> StackRewards;
    float CategoryRewardChance = 0;
    std::vector<LootRarity> CategoryRarities;
};
DECLARE_JSON_RECORD(ChestData);

struct ChestDataItem {
    int Id = 0;
    int Value = 0;
};
DECLARE_JSON_RECORD(ChestDataItem);

struct ChestSaveData {
    std::vector<ChestDataItem> Data;
};
DECLARE_JSON_RECORD(ChestSaveData);

struct OpenChestsResult {
    std::vector<int> Rewards;     ///< Ids of stack rewards.
    std::vector<Rarity> Rarities; ///< One for each category reward, which the game picks.
};
DECLARE_JSON_RECORD(OpenChestsResult);

struct EggData {
    std::vector<LootRarity> CategoryRarities;
};
DECLARE_JSON_RECORD(EggData);

struct EggDataItem {
    std::string Id;
    int Value = 0;
};
DECLARE_JSON_RECORD(EggDataItem);

struct EggsSaveData {
    std::vector<EggDataItem> Data;
};
DECLARE_JSON_RECORD(EggsSaveData);

struct OpenEggsResultItem {
    static constexpr int kNewPet = -1;

    ::Rarity Rarity = ::Rarity::Common;
    int Value = 0; ///< That many pet shards, or a new pet when negative.
};
DECLARE_JSON_RECORD(OpenEggsResultItem);

struct OpenEggsResult {
    std::vector<OpenEggsResultItem> Rewards;
};
DECLARE_JSON_RECORD(OpenEggsResult);
