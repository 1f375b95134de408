#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain operations on UTF-8 text, the same in every locale.
namespace Text {

/// Keeps empty pieces: "a__b_" gives "a", "", "b", "".
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
/// Only ASCII letters change.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
/// In code points.
int Length(std::string_view text);

/// Nothing unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Up to seven significant digits, which hides a float's noise: 0.15f * 100 gives "15".
std::string Number(float value);
/// At most `places` decimals, halves away from zero, with no trailing zeros: 0.5 gives "0.5".
std::string Decimal(float value, int places);
/// The pattern "#.##" (or "#" with no places): as `Decimal`, but 0.5 gives ".5" and 0 gives "".
std::string BareDecimal(float value, int places);
/// "12,480"
std::string Grouped(long long value);

} // namespace Text
