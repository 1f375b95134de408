#pragma once

#include "contract/CurrencyType.h"

#include <string>

/// How balances look.
namespace CurrencyUIHelper {

inline constexpr const char* SkillShardSprite = "rewards/skill-shard";

/// Empty for real money.
std::string GetCurrencyIcon(CurrencyType type);
/// In full up to 99999, then in thousands: "123K".
std::string FormatAmount(int amount);

} // namespace CurrencyUIHelper
