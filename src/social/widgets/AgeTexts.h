#pragma once

#include <cstdint>
#include <string>

/// How long ago, or how soon, in words. Times are seconds since 1970.
namespace AgeTexts {

/// "Last login: 3d ago"; empty for a player who has no login time.
std::string GetLastLoginString(std::int64_t time);
/// "Expires in 6d"
std::string GetExpirationString(std::int64_t time);
/// "Declared In: 2 Days", counting whole days on the device's clock until the date of the reset begins.
std::string GetDeclaredString(std::int64_t reset);

} // namespace AgeTexts
