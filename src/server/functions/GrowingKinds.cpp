#include "server/functions/GrowingKinds.h"

#include "contract/CurrencyType.h"

#include <algorithm>

namespace server {
namespace {

/// `names` are those of the enumeration's members, in order from 0.
template <typename Enum> Enum ReadName(const std::string& name, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::invalid_argument("\"" + name + "\" is not a known name");
    return static_cast<Enum>(found - names.begin());
}

GrowthData ReadGrowth(const Json& kind) {
    GrowthData growth{kind.at("Base"), kind.at("Increase"), kind.value("Skills", std::vector<CompanionSkillData>())};
    ItemDataHolder& base = growth.Base;
    base.Rarity = ReadName<Rarity>(kind.at("Rarity"), {"Common", "Rare", "Epic", "Heroic"});
    base.TierSet = ReadName<TierSet>(kind.value("TierSet", "None"), {"None", "Dodezi", "Vuzez", "Zado", "Zozaro"});
    base.LootItem = kind.value("LootItem", false);
    base.Sockets = kind.value("Sockets", 0);
    base.TwoHanded = kind.value("TwoHanded", false);
    return growth;
}

CurrencyMap ReadPrice(const Json& kind) {
    if (!kind.contains("Price"))
        return {};
    const Json& price = kind.at("Price");
    const auto type = ReadName<CurrencyType>(price.at("Currency"), {"Soft", "Hard", "Real", "PvPToken"});
    return {{GetCurrencyCode(type), price.at("Amount")}};
}

} // namespace

void KindFamily::List(Registry& registry, const std::string& file) const {
    for (const Json& kind : registry.GetContent().File(file)) {
        registry.CatalogItem({IdPrefix + kind.at("Id").dump(), ItemClass, kind.at("Name"), ReadPrice(kind),
                              ItemCatalog::FormatGrowth(ReadGrowth(kind), LinesKey)});
    }
}

std::optional<GrowthData> KindFamily::Find(const Context& call, std::string_view itemId) const {
    const CatalogItem* item = call.FindCatalogItem(itemId);
    return item && item->ItemClass == ItemClass ? ItemCatalog::ParseGrowth(item->CustomData, LinesKey) : std::nullopt;
}

std::optional<OwnedKind> FindOwnedKind(Context& call, const KindFamily& family) {
    const auto instance = call.Caller().Inventory().FindInstance(call.Args().Text("itemInstanceId"));
    const auto kind = instance ? family.Find(call, instance->ItemId) : std::nullopt;
    return kind ? std::optional(OwnedKind{*instance, *kind}) : std::nullopt;
}

} // namespace server
