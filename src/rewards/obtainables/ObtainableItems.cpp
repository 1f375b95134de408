/*
 * Resolves item ids from the backend to shared reward assets and lays the backend's catalog over
 * them. OnCreate takes the list from ObtainableCatalog, then waits for authentication before it
 * applies listings and notes what the player owns, since both come from BackendAuthentication. The
 * GetItem overloads narrow down to a number plus a wearable flag, or to a product id. Listings
 * change the shared assets themselves, while display windows and bought ids go to StoreItemsData.
 */
#include "rewards/obtainables/ObtainableItems.h"

#include "contract/ItemRecords.h"
#include "contract/JsonText.h"
#include "contract/rewards/LootData.h"
#include "contract/rewards/OfferData.h"
#include "contract/rewards/RewardNames.h"
#include "engine/text/Text.h"
#include "hero/companions/Companions.h"
#include "items/model/WearableItems.h"
#include "liveops/store/StoreItemsData.h"
#include "rewards/chests/Chest.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/login/BackendAuthentication.h"

namespace {

// Linear search that gives the first match in list order, or null. The predicate gets the item
// rather than the pointer, so the list must hold no null.
template <typename Predicate>
Obtainable FindFirst(const Obtainables& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, [&](const Obtainable& item) { return matches(*item); });
    return found == items.end() ? nullptr : *found;
}

} // namespace

void ObtainableItems::OnCreate() {
    // Filled before the subscription, because both handlers search this list. The list is the
    // component's own, but its pointers lead to the catalog's assets.
    m_Items = ObtainableCatalog::Instance().Items();
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, [this] {
        LoadCatalogItemsData();
        LoadSoldOutItems();
    });
}

Obtainable ObtainableItems::GetItem(std::string_view itemId, bool wearable) const {
    if (!itemId.starts_with(RewardNames::CatalogPrefix))
        return GetRealItem(itemId);
    // "o_12" splits into "o" and "12", which gives id 12. Text that is not a number becomes id 0
    // and goes through the same look-up.
    return GetItem(Text::ParseInt(Text::Split(itemId, '_')[1]).value_or(0), wearable);
}

Obtainable ObtainableItems::GetItem(int id, bool wearable) const {
    // Wearables are looked up by their own ids in another component, so the flag decides which of
    // the two sets a number belongs to.
    if (wearable)
        return AsReward(Find<WearableItems>()->GetItem(id));
    return FindFirst(m_Items, [id](const ObtainableItem& item) { return item.Id == id; });
}

Obtainable ObtainableItems::GetItem(const LootTableItem& row) const {
    // Tested before the wearable flag, because companions are found by a text key: row 7 asks for
    // kCompanionPrefix followed by "7".
    if (row.CatalogClass == RewardNames::CompanionClass)
        return AsReward(Find<Companions>()->GetCompanion(ItemCatalog::kCompanionPrefix + std::to_string(row.Id)));
    return GetItem(row.Id, row.IsWearable);
}

Obtainable ObtainableItems::GetItem(const StoreItemDataHolder& key) const {
    return GetItem(key.Id, key.IsWearable);
}

Obtainables ObtainableItems::GetItems(const std::vector<StoreItemDataHolder>& keys) const {
    Obtainables items;
    for (const StoreItemDataHolder& key : keys) {
        if (Obtainable item = GetItem(key))
            items.push_back(std::move(item));
    }
    return items;
}

Obtainable ObtainableItems::GetRealItem(std::string_view productId) const {
    // An empty id names no product: matched as it stands, it would find the first reward that is not sold for money.
    if (productId.empty())
        return nullptr;
    return FindFirst(m_Items, [productId](const ObtainableItem& item) { return item.GetProductId() == productId; });
}

Obtainable ObtainableItems::GetChestItem(int chestId) const {
    return FindFirst(m_Items, [chestId](const ObtainableItem& item) {
        // As gives null for a reward that is not a chest, so the id is compared only on real chest
        // rewards.
        const auto* chests = item.As<ObtainableChestItem>();
        return chests && chests->Chest->ID == chestId;
    });
}

Obtainable ObtainableItems::FindListed(std::string_view itemId, bool wearable) const {
    // The second search matters for an id with the catalog prefix whose number finds nothing;
    // without the prefix, GetItem has already searched by product id.
    const Obtainable item = GetItem(itemId, wearable);
    return item ? item : GetRealItem(itemId);
}

void ObtainableItems::LoadCatalogItemsData() {
    for (const CatalogItem& listing : Find<BackendAuthentication>()->GetCatalogItems(RewardNames::CatalogClass))
        LoadCatalogItem(listing);
}

void ObtainableItems::LoadCatalogItem(const CatalogItem& listing) {
    const Obtainable asset = FindListed(listing.ItemId, false);
    if (!asset)
        return;
    // Written onto the asset that every holder shares (it was made writable, and is held as read-only), so that each
    // screen that shows it, whichever list it came from, shows the backend's price.
    ObtainableAsset* product = const_cast<ObtainableAsset*>(asset->As<ObtainableAsset>());
    // The asset holds one price, so with several currencies the last one in the loop stays. A
    // listing without prices leaves the price from the content files in place.
    for (const auto& [code, price] : listing.VirtualCurrencyPrices) {
        product->CurrencyType = GetCurrencyType(code);
        product->Price = price;
    }
    // Only the first entry counts. With no readable entry, IsSinglePurchase keeps its value from
    // the content files and no window is recorded.
    if (const auto data = ParseRecord<OfferData>(listing.CustomData); data && !data->Data.empty()) {
        const ItemCustomDataHolder& offer = data->Data.front();
        product->IsSinglePurchase = offer.SinglePurchase;
        // A window of -1 means that the item is not placed in one. The id is stored with its
        // wearable flag, the pair that GetItem needs to find it again.
        if (offer.DisplayWindow != -1)
            Find<StoreItemsData>()->DisplayItemsMap.push_back(
                {{product->Id, product->GetKind() == ObtainableKind::Wearable}, offer.DisplayWindow});
    }
}

void ObtainableItems::LoadSoldOutItems() {
    std::vector<int>& bought = Find<StoreItemsData>()->BoughtItems;
    for (const ItemInstance& owned : Find<BackendAuthentication>()->Info().UserInventory) {
        // Every class other than CatalogClass is looked up as a wearable. Owned things that match
        // no reward are skipped, and only the id is kept.
        if (const Obtainable item = FindListed(owned.ItemId, owned.ItemClass != RewardNames::CatalogClass))
            bought.push_back(item->Id);
    }
}
