#pragma once

#include "rewards/obtainables/Obtainable.h"

#include <string>

struct LootRarity;

/// The texts of chances, and the choice among rolled rewards.
namespace LootUtility {

/// "Loot Rate: " and the percentage in its colour; nothing for a row that has no chance, such as `kNoChance`.
std::string GetLootChanceString(double chance);
std::string GetLootChanceColorString(float chance);
std::string GetPercentageString(float chance);
/// One line for each rarity of a chest or an egg, the likeliest first.
std::string GetRarityString(const std::vector<LootRarity>& rarities);

/// The first `maxRewards` that the player does not own, with no more wearables than `invSpace`.
Obtainables PickNonOwnedRewards(const Obtainables& rolled, int maxRewards, int invSpace);

} // namespace LootUtility
