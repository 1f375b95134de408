#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Cuts JSON objects out of a larger JSON text.
namespace JsonHelper {

/// The text of each object of the array under the key `handle`, or nothing when there is no such array with an
/// object in it. Braces are counted wherever they stand, so a brace inside a string value is counted too.
std::optional<std::vector<std::string>> GetJsonObjectArray(std::string_view jsonString, std::string_view handle);

} // namespace JsonHelper
