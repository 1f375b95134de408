/*
 * Resolves reward names of the form prefix and number to obtainable kinds and ids, and builds
 * catalog ids.
 */
#include "contract/rewards/RewardNames.h"

#include <charconv>

namespace RewardNames {

std::optional<Reference> ParseReference(std::string_view name) {
    static constexpr std::pair<std::string_view, Reference> kPrefixes[] = {
        {"skill:", {ObtainableKind::Skill, kFirstSkillId}}, {"recipe:", {ObtainableKind::Recipe, kFirstRecipeId}},
        {"avatar:", {ObtainableKind::Avatar, 0}},           {"wearable:", {ObtainableKind::Wearable, 0}},
        {"companion:", {ObtainableKind::Companion, 0}},
    };
    for (const auto& [prefix, first] : kPrefixes) {
        if (!name.starts_with(prefix))
            continue;
        const char* end = name.data() + name.size();
        // The unsigned type makes std::from_chars refuse a minus sign and numbers above 65535.
        unsigned short id = 0;
        // The digits must reach the end of the name. "skill:17" gives 10017, while "skill:" and
        // "skill:1a" give nothing.
        if (std::from_chars(name.data() + prefix.size(), end, id) == std::from_chars_result{end, {}})
            return Reference{first.Kind, first.Id + id};
    }
    return std::nullopt;
}

// Id 100 becomes "o_100".
std::string GetCatalogId(int obtainableId) {
    return CatalogPrefix + std::to_string(obtainableId);
}

} // namespace RewardNames
