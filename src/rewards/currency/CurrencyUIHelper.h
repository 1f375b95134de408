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
/// The same, with a comma after the thousands: "12,480".
std::string FormatBalance(int amount);

} // namespace CurrencyUIHelper
