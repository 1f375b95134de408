#pragma once

#include "contract/rewards/RewardGrants.h"

#include <optional>
#include <string>
#include <string_view>

/// Content names a reward either by its key in content/rewards/obtainables ("gold-100"), or by the kind and id of a
/// thing that has a file of its own: "skill:17", "recipe:3", "avatar:5", "wearable:101" or "companion:2".
namespace RewardNames {

inline constexpr const char* CatalogPrefix = "o_";
inline constexpr const char* CatalogClass = "ObtainableItem";
inline constexpr const char* CompanionClass = "Companion";

// Obtainable ids: avatars keep their own, below the authored ones; skills and recipes follow from theirs.
inline constexpr int kFirstAuthoredId = 100;
inline constexpr int kFirstSkillId = 10000;
inline constexpr int kFirstRecipeId = 20000;

/// A reward named by kind and id.
struct Reference {
    ObtainableKind Kind;
    /// The obtainable's id; wearables and companions are numbered apart from the rest.
    int Id;
};

/// Nothing for a key.
std::optional<Reference> ParseReference(std::string_view name);
std::string GetCatalogId(int obtainableId);

} // namespace RewardNames
