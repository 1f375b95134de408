/*
 * Keeps the session's own list of wearable kinds and answers lookups and chest draws from it. The
 * constructor copies the list from the catalog, login then overwrites the backend's fields in
 * place, and the getters hand out pointers into that same list.
 */
#include "items/model/WearableItems.h"

#include "contract/GameStatics.h"
#include "contract/ItemRecords.h"
#include "engine/text/Text.h"
#include "items/inventory/Inventory.h"
#include "items/model/CatalogKinds.h"
#include "items/model/WearableCatalog.h"
#include "session/login/BackendAuthentication.h"

WearableItems::WearableItems() : m_AllItems(WearableCatalog::Instance().All()) {}

void WearableItems::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &WearableItems::OnAuthenticated);
}

void WearableItems::OnAuthenticated() {
    // Edits in place, since callers may hold pointers from GetItem; growing or rebuilding the
    // vector would leave them dangling. A kind without a listing keeps the values it has.
    for (WearableItem& kind : m_AllItems) {
        const auto listing = CatalogKinds::FindListing(kind.GetId(), GameStatics::StatsJsonKey);
        if (!listing)
            continue;
        const ItemDataHolder& base = listing->Growth.Base;
        kind.Name = listing->Entry->DisplayName;
        kind.Stats = GrowingStats(listing->Growth);
        kind.ChestItem = !base.LootItem;
        // A catalog count of -1 becomes 0, and one above MaxSockets becomes MaxSockets.
        kind.Sockets = std::clamp(base.Sockets, 0, WearableItem::MaxSockets);
        kind.IsTwoHanded = base.TwoHanded;
        kind.TierSet = base.TierSet;
        listing->CopyPriceTo(kind);
    }
}

const WearableItem* WearableItems::GetItem(std::string_view id) const {
    // Text that is no number is looked up as id 0.
    return GetItem(Text::ParseInt(id).value_or(0));
}

const WearableItem* WearableItems::GetItem(int id) const {
    const auto found = std::ranges::find(m_AllItems, id, &WearableItem::Id);
    return found == m_AllItems.end() ? nullptr : &*found;
}

std::vector<const WearableItem*> WearableItems::GetChestRewards(Rarity rarity, const Obtainables& rolledRewards) const {
    std::vector<const WearableItem*> candidates;
    if (Find<Inventory>()->IsFull())
        return candidates;
    for (const WearableItem& kind : m_AllItems) {
        if (kind.ChestItem && CatalogKinds::CanStillDrop(kind, rarity, rolledRewards))
            candidates.push_back(&kind);
    }
    return candidates;
}
