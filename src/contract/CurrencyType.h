#pragma once

#include <string_view>

enum class CurrencyType { Soft = 0, Hard = 1, Real = 2, PvPToken = 3 };

/// The code under which the catalog lists a real-money price, in cents.
inline constexpr const char* kRealMoneyCode = "RM";

/// The backend's code of a currency; empty for real money, which has no balance.
const char* GetCurrencyCode(CurrencyType type);
/// Any code but those of gold, gems and PvP tokens stands for real money.
CurrencyType GetCurrencyType(std::string_view code);
