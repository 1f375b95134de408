/*
 * Turns a function signature spelled out by the compiler into pairs of enum value and name,
 * telling each value by its place in the list, counted from kLowest.
 */
#include "engine/core/Enum.h"

enum_detail::Members enum_detail::ParseMembers(std::string_view signature) {
    // "... [Values = <(Rarity)-1, Rarity::Common, Rarity::Rare>]"
    std::string_view list = signature.substr(signature.find("= <") + 3);
    list.remove_suffix(2);

    Members members;
    for (int value = kLowest; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(','));
        list.remove_prefix(std::min(list.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        // "(Rarity)-1" leaves "-1" and is skipped, while "Rarity::Common" leaves "Common".
        if (name.front() != '-' && (name.front() < '0' || name.front() > '9'))
            members.emplace_back(value, name);
    }
    return members;
}
