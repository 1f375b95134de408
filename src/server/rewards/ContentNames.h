#pragma once

#include "contract/CurrencyType.h"
#include "contract/TierSet.h"
#include "contract/rewards/RewardGrants.h"
#include "contract/rewards/SealedRewards.h"
#include "server/frame/Json.h"

namespace server {

// Content spells enums by name. An unknown one throws.
Rarity ReadRarity(const std::string& name);
CurrencyType ReadCurrency(const std::string& name);
TierSet ReadTierSet(const std::string& name);
ObtainableKind ReadKind(const std::string& name);

/// From an object such as {"Common": 0.8, "Rare": 0.2}.
std::vector<LootRarity> ReadRarities(const Json& chances);

} // namespace server
