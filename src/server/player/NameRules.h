#pragma once

#include <optional>
#include <string>

namespace server {

/// What a display name may hold, and the form in which two names that look alike compare equal.
namespace NameRules {

/// Why the name cannot be shown to other players; nothing when it can.
std::optional<std::string> FindFault(const std::string& name);

/// The same text for names that a reader could take for one another, such as "paul" and "pauI".
std::string GetLookAlikeKey(const std::string& name);

} // namespace NameRules

} // namespace server
