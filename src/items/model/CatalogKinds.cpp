/*
 * Looks up backend entries together with their parsed growth, copies their prices to item kinds,
 * and tells which kinds a chest may still roll.
 */
#include "items/model/CatalogKinds.h"

#include "contract/ItemRecords.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "session/login/BackendAuthentication.h"

#include <algorithm>

void CatalogKinds::Listing::CopyPriceTo(ObtainableItem& kind) const {
    // The last price visited wins if there are several; with none, the kind keeps its currency and
    // price.
    for (const auto& [code, amount] : Entry->VirtualCurrencyPrices) {
        kind.CurrencyType = GetCurrencyType(code);
        kind.Price = amount;
    }
}

std::optional<CatalogKinds::Listing> CatalogKinds::FindListing(std::string_view itemId, const char* linesKey) {
    const CatalogItem* entry = Find<BackendAuthentication>()->FindCatalogItem(itemId);
    const auto growth = entry ? ItemCatalog::ParseGrowth(entry->CustomData, linesKey) : std::nullopt;
    // Growth is parsed only for an entry that was found, so Entry is never null in a listing
    // returned here.
    return growth ? std::optional(Listing{entry, *growth}) : std::nullopt;
}

bool CatalogKinds::CanStillDrop(const ObtainableItem& kind, Rarity rarity, const Obtainables& rolledRewards) {
    // The type is compared as well as the id, so a pet with id 7 does not rule out a wearable with
    // id 7. Empty rewards are passed over.
    const auto isThisKind = [&](const Obtainable& rolled) {
        return rolled && rolled->GetKind() == kind.GetKind() && rolled->Id == kind.Id;
    };
    return kind.GetRarity() == rarity && !kind.IsOwned() && std::ranges::none_of(rolledRewards, isThisKind);
}
