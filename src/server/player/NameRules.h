#pragma once

#include <optional>
#include <set>
#include <string>

namespace server {

/// What a display name may hold, and the form in which two names that look alike compare equal.
namespace NameRules {

/// Why the name cannot be shown to other players; nothing when it can.
std::optional<std::string> FindFault(const std::string& name);

/// The same text for names that a reader could take for one another, such as "paul" and "pauI".
std::string GetLookAlikeKey(const std::string& name);

} // namespace NameRules

class Content;

/// The names that the game's own messages could go by, from content/backend/names.json: a player who took one, in
/// any case or look-alike, could speak as the game.
class ReservedNames {
public:
    explicit ReservedNames(const Content& content);

    bool Holds(const std::string& name) const;

private:
    std::set<std::string> m_Keys;
};

} // namespace server
