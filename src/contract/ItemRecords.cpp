/*
 * Converts stored item records and the catalog's growth data to and from JSON. FormatGrowth drops
 * stat fields that equal their defaults, and ParseGrowth fills them in again from those same
 * defaults. Changing a default in ItemDataHolder therefore changes what text already written
 * means.
 */
#include "contract/ItemRecords.h"

#include "contract/GameStatics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(ItemDataHolder, PhysicalDamage, MagicalDamage, Critical, Healing, Range, HP, MP, AP, Summons,
                   MagicFind, PhysicalResistance, MagicalResistance, NeutralResistance, LootItem, Sockets, TwoHanded,
                   TierSet, Rarity);
DEFINE_JSON_RECORD(CompanionSkillData, SkillId, Level);
DEFINE_JSON_RECORD(OreDataItem, Id, Value);
DEFINE_JSON_RECORD(OresData, Data);
DEFINE_JSON_RECORD(OrbDataItem, Id, IsCrafted);
DEFINE_JSON_RECORD(OrbsData, Data);
DEFINE_JSON_RECORD(PetData, Id, Generation);
DEFINE_JSON_RECORD(PetsData, Data);
DEFINE_JSON_RECORD(PetShard, Rarity, Value);
DEFINE_JSON_RECORD(PetShardsData, Data);
DEFINE_JSON_RECORD(SelectedCompanionsData, Ids);

std::optional<GrowthData> ItemCatalog::ParseGrowth(std::string_view customData, const char* linesKey) {
    try {
        const auto data = nlohmann::json::parse(customData);
        // at() throws on a missing key or index, which the handler below turns into an empty
        // result.
        const auto& lines = data.at(linesKey);
        GrowthData growth{lines.at(0), lines.at(1),
                          data.value(GameStatics::SkillsJsonKey, std::vector<CompanionSkillData>())};
        // Keeps the base rarity between the two bounds, since a rarity also serves as an array
        // index, as in GetCompanionLevelUp.
        growth.Base.Rarity = std::clamp(growth.Base.Rarity, Rarity::Common, Rarity::Heroic);
        return growth;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ItemCatalog::FormatGrowth(const GrowthData& growth, const char* linesKey) {
    // Most of a line is zero, and the catalog travels whole at every login.
    const auto withoutDefaults = [](const ItemDataHolder& line) {
        const nlohmann::json defaults = ItemDataHolder();
        const nlohmann::json all = line;
        // Starts as an object, so that a line of nothing but defaults is written as {} and not as
        // null.
        nlohmann::json kept = nlohmann::json::object();
        for (const auto& field : all.items()) {
            if (field.value() != defaults.at(field.key()))
                kept[field.key()] = field.value();
        }
        return kept;
    };
    nlohmann::json data;
    // Both lines are written even when empty, because ParseGrowth finds them by position: 5 HP and
    // no increase give [{"HP":5},{}].
    data[linesKey] = nlohmann::json::array({withoutDefaults(growth.Base), withoutDefaults(growth.Increase)});
    if (!growth.Skills.empty())
        data[GameStatics::SkillsJsonKey] = growth.Skills;
    return data.dump();
}
