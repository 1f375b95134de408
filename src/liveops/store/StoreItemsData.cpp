/*
 * Tells whether a product can no longer be bought.
 */
#include "liveops/store/StoreItemsData.h"

#include "rewards/obtainables/ObtainableItem.h"

bool StoreItemsData::IsSoldOut(const ObtainableItem& item) const {
    // Products that may be bought repeatedly stay on sale even if their Id is in BoughtItems.
    return !item.IsAvailable() || (item.IsSinglePurchase && std::ranges::count(BoughtItems, item.Id) > 0);
}
