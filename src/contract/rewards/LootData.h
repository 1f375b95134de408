#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

/// One possible drop.
struct LootTableItem {
    int Id = 0;
    float Chance = 0;
    bool IsWearable = false;
    std::string CatalogClass; ///< "Companion" for companions, else empty.
    int Min = -1;             ///< The lowest progression at which it drops; -1 for no bound.
    int Max = -1;
};
DECLARE_JSON_RECORD(LootTableItem);

struct LootTable {
    std::string Id;
    std::vector<LootTableItem> Items;
};
DECLARE_JSON_RECORD(LootTable);

struct ModeLootData {
    std::string Mode;
    double Progress = 0;       ///< Chance added for each step of progression beyond a row's `Min`.
    double FirstTimeBonus = 0; ///< Chance added to the mode's first roll of a day.
    std::vector<LootTable> LootTables;

    const LootTable* FindTable(std::string_view id) const;
};
DECLARE_JSON_RECORD(ModeLootData);

struct DifficultyMultiplier {
    int Difficulty = 0;
    double Multiplier = 1;
};
DECLARE_JSON_RECORD(DifficultyMultiplier);

/// What a player brings to a roll.
struct LootLuck {
    static constexpr float MemberLootChance = 0.05f;

    int MagicFind = 0;
    bool IsMember = false;
    double Bonus = 0;
};

/// Every loot table, and the chances that the menus show and the server rolls.
struct LootData {
    static constexpr double kNoChance = -1;

    std::vector<ModeLootData> Data;
    std::vector<DifficultyMultiplier> DifficultyMultipliers;

    const ModeLootData* FindMode(std::string_view mode) const;
    double GetRateMultiplier(int difficulty) const;
    double GetChance(const LootTableItem& row, int difficulty, LootLuck luck) const;
    double GetChance(const LootTableItem& row, int difficulty, LootLuck luck, std::string_view mode,
                     int progression) const;
};
DECLARE_JSON_RECORD(LootData);

/// The rows that dropped, best first.
struct LootRollResult {
    std::vector<LootTableItem> Rewards;
};
DECLARE_JSON_RECORD(LootRollResult);
