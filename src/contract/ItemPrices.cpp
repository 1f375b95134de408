/*
 * Works out what upgrades cost and reduces or merges such prices, from tables passed in and
 * without stored state. GetRarityStep joins the rows of a rarity with ore for each stat gained;
 * CutPrice keeps a share of a price, and SumPerOre merges rows of the same ore. Pet and companion
 * costs come from fixed formulas instead.
 */
#include "contract/ItemPrices.h"

#include "contract/GameStatics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(OrePrice, Id, Amount);
DEFINE_JSON_RECORD(RarityPrice, Rarity, DataId, Key, Amount);
DEFINE_JSON_RECORD(StatPrice, Type, Key, DataId, Amount);
DEFINE_JSON_RECORD(ItemUpgradePricesData, Rarity, Stats);
DEFINE_JSON_RECORD(OrbCraftPrice, Id, Prices);
DEFINE_JSON_RECORD(OrbCraftPrices, Data);

namespace {

constexpr int kPetShardsPerGeneration = 10;

/// The points or per cents of each stat, under its name in the price table.
std::vector<std::pair<std::string_view, float>> ListSteps(const ItemDataHolder& line) {
    const auto points = [](int value) { return static_cast<float>(value); };
    // Stats such as damage are stored as fractions, so 0.1 counts as 10 steps.
    const auto perCents = [](float fraction) { return fraction * 100.0f; };
    return {{"AP", points(line.AP)},
            {"MP", points(line.MP)},
            {"HP", points(line.HP)},
            {"Healing", points(line.Healing)},
            {"Range", points(line.Range)},
            {"PhysicalDamage", perCents(line.PhysicalDamage)},
            {"MagicalDamage", perCents(line.MagicalDamage)},
            {"Critical", perCents(line.Critical)},
            {"MagicFind", points(line.MagicFind)},
            {"MagialResistance", perCents(line.MagicalResistance)},
            {"PhysicalResistance", perCents(line.PhysicalResistance)},
            {"NeutralResistance", perCents(line.NeutralResistance)}};
}

} // namespace

void ItemCraftPrice::AddOrePrice(OrePrice price) {
    const auto row = std::ranges::find(OrePrices, price.Id, &OrePrice::Id);
    if (row == OrePrices.end())
        OrePrices.push_back(price);
    else
        row->Amount += price.Amount;
}

const OrbCraftPrice* OrbCraftPrices::Find(int orbId) const {
    const auto found = std::ranges::find(Data, orbId, &OrbCraftPrice::Id);
    // Points into Data, so the result holds only until Data is changed or destroyed.
    return found == Data.end() ? nullptr : &*found;
}

ItemCraftPrice ItemPrices::GetRarityStep(const ItemUpgradePricesData& table, Rarity rarity,
                                         const ItemDataHolder& increase) {
    ItemCraftPrice price;
    for (const RarityPrice& row : table.Rarity) {
        if (row.Rarity != rarity)
            continue;
        // Rows with other keys are skipped. The test for the two currencies has to come before
        // GetCurrencyType, which turns an unknown key into Real instead of failing.
        if (row.Key == GameStatics::KEY_ORES)
            price.OrePrices.push_back({row.DataId, row.Amount});
        else if (row.Key == GameStatics::KEY_SOFT_CURRENCY || row.Key == GameStatics::KEY_HARD_CURRENCY)
            price.CurrencyPrices.push_back({GetCurrencyType(row.Key), row.Amount});
    }
    // Ore for stats goes through AddOrePrice, so it joins a rarity row of the same ore instead of
    // standing beside it.
    for (const auto& [stat, steps] : ListSteps(increase)) {
        const auto row = std::ranges::find_if(table.Stats, [stat = stat](const StatPrice& candidate) {
            return candidate.Type == stat && candidate.Key == GameStatics::KEY_ORES;
        });
        // Part of a step is charged as a whole one: an increase of 0.025 is 2.5 per cent, so 3
        // steps, which at 4 ore each cost 12. A stat without a gain or without an ore row costs
        // nothing.
        if (steps > 0 && row != table.Stats.end())
            price.AddOrePrice({row->DataId, row->Amount * static_cast<int>(std::ceil(steps))});
    }
    return price;
}

ItemCraftPrice ItemPrices::CutPrice(ItemCraftPrice price, float keptPercentage) {
    price.CurrencyPrices.clear();
    // keptPercentage is a factor: 0.5 keeps 2 of 5 ores, and 0 of 1 because the cast cuts towards
    // zero. Rows left with nothing are removed next.
    for (OrePrice& row : price.OrePrices)
        row.Amount = static_cast<int>(static_cast<float>(row.Amount) * keptPercentage);
    std::erase_if(price.OrePrices, [](const OrePrice& row) { return row.Amount <= 0; });
    return price;
}

std::vector<OrePrice> ItemPrices::SumPerOre(const std::vector<OrePrice>& rows) {
    // Borrows ItemCraftPrice for its merging: ore 1 with 2, ore 3 with 4 and ore 1 with 5 become
    // ore 1 with 7 and ore 3 with 4.
    ItemCraftPrice sums;
    for (const OrePrice& row : rows)
        sums.AddOrePrice(row);
    return sums.OrePrices;
}

int ItemPrices::GetPetLevelUp(int generation) {
    return kPetShardsPerGeneration * GetPetCompensation(generation);
}

int ItemPrices::GetPetCompensation(int generation) {
    // Rises with the generation up to 9, then falls to 1. GetPetLevelUp is ten times this: 90
    // shards at generation 9, and 10 from generation 10 on.
    return generation < kMaxPetStatGeneration ? generation : 1;
}

int ItemPrices::GetCompanionLevelUp(Rarity rarity, int level) {
    constexpr int kGoldPerLevel[] = {100, 250, 1000, 2500};
    // The rarity is an array index, so its numeric value must be 0 to 3. In the 250 gold row,
    // level 0 costs 250 and level 3 costs 250 * 4 = 1000.
    return kGoldPerLevel[static_cast<int>(rarity)] * (level + 1);
}
