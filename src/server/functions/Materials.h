#pragma once

#include "contract/ItemPrices.h"
#include "contract/ItemRecords.h"
#include "server/frame/Context.h"

// A player's ores, upgrade kits and pet shards, for every topic that grants or takes them.
namespace server {

/// An unknown ore refuses the call.
void AddOre(Context& call, const Player& player, int oreId, int amount);
bool HasOres(const Player& player, const std::vector<OrePrice>& price);
/// Check `HasOres` first.
void SpendOres(Context& call, const Player& player, const std::vector<OrePrice>& price);

void AddKits(const Player& player, int change);

int GetPetShards(const Player& player, Rarity rarity);
void AddPetShards(const Player& player, Rarity rarity, int change);

/// The record under `key`, or an empty one.
template <typename Record>
Record ReadRecord(const Player& player, const char* key) {
    return player.ReadOnlyData().GetJson(key).get<Record>();
}

} // namespace server
