#include "server/rewards/ContentNames.h"

namespace server {
namespace {

/// `names` are those of the enum's members, in order.
template <typename Enum>
Enum Read(const std::string& name, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::invalid_argument("\"" + name + "\" is not a known name");
    return static_cast<Enum>(found - names.begin());
}

} // namespace

Rarity ReadRarity(const std::string& name) {
    return Read<Rarity>(name, {"Common", "Rare", "Epic", "Heroic"});
}

CurrencyType ReadCurrency(const std::string& name) {
    return Read<CurrencyType>(name, {"Soft", "Hard", "Real", "PvPToken"});
}

TierSet ReadTierSet(const std::string& name) {
    return Read<TierSet>(name, {"None", "Dodezi", "Vuzez", "Zado", "Zozaro"});
}

ObtainableKind ReadKind(const std::string& name) {
    return Read<ObtainableKind>(name, {"Bundle", "Chest", "Currency", "Egg", "EnergyRefill", "InvSlots", "Membership",
                                       "Ore", "PetShard", "Recipe", "ShardRarity", "RandomShard", "Skill", "SkillShard",
                                       "Ticket", "UpgradeKit"});
}

std::vector<LootRarity> ReadRarities(const Json& chances) {
    std::vector<LootRarity> rarities;
    for (const auto& entry : chances.items())
        rarities.push_back({ReadRarity(entry.key()), entry.value().get<float>()});
    std::ranges::sort(rarities, {}, &LootRarity::Rarity);
    return rarities;
}

} // namespace server
