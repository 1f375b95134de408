#pragma once

#include "contract/ItemDataHolder.h"
#include "rewards/obtainables/Obtainable.h"

#include <optional>
#include <string_view>

struct CatalogItem;

/// What wearables, companions and pets have in common as entries of the backend's catalog.
namespace CatalogKinds {

struct Listing {
    const CatalogItem* Entry;
    GrowthData Growth;

    void CopyPriceTo(ObtainableItem& kind) const;
};

/// Nothing when the catalog lacks the entry, or the entry its two lines of stats.
std::optional<Listing> FindListing(std::string_view itemId, const char* linesKey);

/// Whether a kind is of that rarity, and neither owned nor among what a chest has rolled already.
bool CanStillDrop(const ObtainableItem& kind, Rarity rarity, const Obtainables& rolledRewards);

} // namespace CatalogKinds
