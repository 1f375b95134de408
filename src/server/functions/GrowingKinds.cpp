/*
 * Turns the content descriptions of wearables, pets and companions into catalog items and reads
 * them back. List writes the growth data into an item's custom data under the family's LinesKey,
 * and Find parses it with the same key, so both must go through the same family.
 */
#include "server/functions/GrowingKinds.h"

#include "server/rewards/ContentNames.h"

namespace server {
namespace {

GrowthData ReadGrowth(const Json& kind) {
    GrowthData growth{kind.at("Base"), kind.at("Increase"), kind.value("Skills", std::vector<CompanionSkillData>())};
    ItemDataHolder& base = growth.Base;
    base.Rarity = ReadRarity(kind.at("Rarity"));
    base.TierSet = ReadTierSet(kind.value("TierSet", "None"));
    base.LootItem = kind.value("LootItem", false);
    base.Sockets = kind.value("Sockets", 0);
    base.TwoHanded = kind.value("TwoHanded", false);
    return growth;
}

CurrencyMap ReadPrice(const Json& kind) {
    // A kind without a price is still listed, with an empty price map.
    if (!kind.contains("Price"))
        return {};
    const Json& price = kind.at("Price");
    const auto type = ReadCurrency(price.at("Currency"));
    return {{GetCurrencyCode(type), price.at("Amount")}};
}

} // namespace

void KindFamily::List(Registry& registry, const std::string& file) const {
    for (const Json& kind : registry.GetContent().File(file)) {
        // The id is written as JSON text, so a numeric 12 becomes "12" after the prefix, while a
        // string id would carry its quotes along.
        registry.CatalogItem({IdPrefix + kind.at("Id").dump(), ItemClass, kind.at("Name"), ReadPrice(kind),
                              ItemCatalog::FormatGrowth(ReadGrowth(kind), LinesKey)});
    }
}

std::optional<GrowthData> KindFamily::Find(const Context& call, std::string_view itemId) const {
    const CatalogItem* item = call.FindCatalogItem(itemId);
    // The class is checked before parsing, as the custom data of another family may keep its lines
    // under another key.
    return item && item->ItemClass == ItemClass ? ItemCatalog::ParseGrowth(item->CustomData, LinesKey) : std::nullopt;
}

std::optional<OwnedKind> FindOwnedKind(Context& call, const KindFamily& family) {
    const auto instance = call.Caller().Inventory().FindInstance(call.Args().Text("itemInstanceId"));
    const auto kind = instance ? family.Find(call, instance->ItemId) : std::nullopt;
    return kind ? std::optional(OwnedKind{*instance, *kind}) : std::nullopt;
}

} // namespace server
