#pragma once

#include "contract/CurrencyType.h"
#include "contract/Rarity.h"

#include <string>

/// How balances look.
namespace CurrencyUIHelper {

inline constexpr const char* SkillShardSprite = "rewards/skill-shard";

/// Empty for real money.
std::string GetCurrencyIcon(CurrencyType type);
std::string GetPetShardSprite(Rarity rarity);
/// In full up to 99999, then in thousands: "123K".
std::string FormatAmount(int amount);

} // namespace CurrencyUIHelper
