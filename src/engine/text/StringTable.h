#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The string table: every object in content/strings, from key to text.
namespace StringTable {

std::optional<std::string> Find(std::string_view key);
/// A missing key is an error, and shows as itself.
std::string Get(std::string_view key);

} // namespace StringTable
