#pragma once

#include "contract/rewards/SealedRewards.h"
#include "server/frame/Context.h"

namespace server {

/// Adds to a count in the read-only data. `initial` moves an older record over, which can happen only once.
void AddToCount(Player& player, const std::string& key, int amount, bool initial);
/// Takes the whole amount off a count in the read-only data, or nothing.
[[nodiscard]] bool TryTakeCount(Player& player, const std::string& key, int amount);

/// At exactly the chances that the game shows for this list.
Rarity DrawRarity(Dice& dice, const std::vector<LootRarity>& rarities);

} // namespace server
