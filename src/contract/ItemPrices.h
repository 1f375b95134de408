#pragma once

#include "contract/CurrencyPrice.h"
#include "contract/ItemDataHolder.h"

#include <string>
#include <vector>

/// One ore row of a price.
struct OrePrice {
    int Id = 0;
    int Amount = 0;

    bool operator==(const OrePrice&) const = default;
};
DECLARE_JSON_RECORD(OrePrice);

/// What a step of rarity costs, or what dismantling gives back.
struct ItemCraftPrice {
    std::vector<CurrencyPrice> CurrencyPrices;
    std::vector<OrePrice> OrePrices;

    /// Adds to the first row of the same ore, or appends a row.
    void AddOrePrice(OrePrice price);
};

/// What an item of this rarity pays in one ore (`Key` "ores") or one currency.
struct RarityPrice {
    ::Rarity Rarity = ::Rarity::Common;
    int DataId = 0;
    std::string Key;
    int Amount = 0;
};
DECLARE_JSON_RECORD(RarityPrice);

/// The ore that each point, or each per cent, of a stat's increase costs.
struct StatPrice {
    std::string Type;
    std::string Key;
    int DataId = 0;
    int Amount = 0;
};
DECLARE_JSON_RECORD(StatPrice);

/// The title data "item_upgrade_prices".
struct ItemUpgradePricesData {
    std::vector<RarityPrice> Rarity;
    std::vector<StatPrice> Stats;
};
DECLARE_JSON_RECORD(ItemUpgradePricesData);

struct OrbCraftPrice {
    int Id = 0;
    std::vector<OrePrice> Prices;
};
DECLARE_JSON_RECORD(OrbCraftPrice);

/// The title data "orb_craft_prices".
struct OrbCraftPrices {
    std::vector<OrbCraftPrice> Data;

    /// Null for an orb that has no price, and so can't be crafted.
    const OrbCraftPrice* Find(int orbId) const;
};
DECLARE_JSON_RECORD(OrbCraftPrices);

/// The prices that the game shows and the server charges.
namespace ItemPrices {

inline constexpr int kBaseTier = 1;
inline constexpr int kMaxTier = 3;
inline constexpr int kKitsPerTier = 1;
inline constexpr int kMaxCompanionLevel = 10;
inline constexpr int kMaxPetGeneration = 50;
inline constexpr int kMaxPetStatGeneration = 10;

/// The step up from `rarity`, for a kind that gains `increase` with each step.
ItemCraftPrice GetRarityStep(const ItemUpgradePricesData& table, Rarity rarity, const ItemDataHolder& increase);
/// A share of the ores, and none of the currencies.
ItemCraftPrice CutPrice(ItemCraftPrice price, float keptPercentage);
/// One row for each ore, in order of first appearance.
std::vector<OrePrice> SumPerOre(const std::vector<OrePrice>& rows);

/// In shards of the pet's rarity.
int GetPetLevelUp(int generation);
/// The shards of the next rarity that the same step gives back.
int GetPetCompensation(int generation);
/// In gold.
int GetCompanionLevelUp(Rarity rarity, int level);

} // namespace ItemPrices
