/*
 * Defines the JSON conversions of the loot records and computes drop chances from them. The chance
 * for a mode first checks the row's progression bounds, then turns progress into extra luck and
 * passes it to the general formula.
 */
#include "contract/rewards/LootData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(LootTableItem, Id, Chance, IsWearable, CatalogClass, Min, Max);
DEFINE_JSON_RECORD(LootTable, Id, Items);
DEFINE_JSON_RECORD(ModeLootData, Mode, Progress, FirstTimeBonus, LootTables);
DEFINE_JSON_RECORD(DifficultyMultiplier, Difficulty, Multiplier);
DEFINE_JSON_RECORD(LootData, Data, DifficultyMultipliers);
DEFINE_JSON_RECORD(LootRollResult, Rewards);

// The pointer refers into LootTables, so changing that vector can invalidate it.
const LootTable* ModeLootData::FindTable(std::string_view id) const {
    const auto found = std::ranges::find(LootTables, id, &LootTable::Id);
    return found == LootTables.end() ? nullptr : &*found;
}

const ModeLootData* LootData::FindMode(std::string_view mode) const {
    const auto found = std::ranges::find(Data, mode, &ModeLootData::Mode);
    return found == Data.end() ? nullptr : &*found;
}

// A difficulty without an entry leaves chances unscaled.
double LootData::GetRateMultiplier(int difficulty) const {
    const auto found = std::ranges::find(DifficultyMultipliers, difficulty, &DifficultyMultiplier::Difficulty);
    return found == DifficultyMultipliers.end() ? 1 : found->Multiplier;
}

double LootData::GetChance(const LootTableItem& row, int difficulty, LootLuck luck) const {
    // Checked before any luck is added, so no bonus can make such a row drop.
    if (row.Chance <= 0)
        return kNoChance;
    // Magic find counts in ten-thousandths: 500 adds 0.05.
    const float magicFind = luck.MagicFind > 0 ? static_cast<float>(luck.MagicFind) / 10000.0f : 0.0f;
    const double membership = luck.IsMember ? LootLuck::MemberLootChance : 0.0f;
    // The multiplier scales the bonuses as well. A chance of 0.1 with 500 magic find and
    // membership sums to 0.2, which a multiplier of 2 makes 0.4.
    return std::min(1.0, GetRateMultiplier(difficulty) * (luck.Bonus + (row.Chance + magicFind) + membership));
}

double LootData::GetChance(const LootTableItem& row, int difficulty, LootLuck luck, std::string_view mode,
                           int progression) const {
    const ModeLootData* modeData = FindMode(mode);
    if (!modeData || (row.Min != -1 && progression < row.Min) || (row.Max != -1 && progression > row.Max))
        return kNoChance;
    // The luck is a by-value copy, so the bonus ends with this call. With Progress 0.01 and Min
    // 10, progression 15 adds 0.05.
    luck.Bonus += std::max(0.0, modeData->Progress * (static_cast<double>(progression) - row.Min));
    return GetChance(row, difficulty, luck);
}
