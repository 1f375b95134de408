/*
 * Holds the player's wearables in a map by kind id, one shared record each, and passes changes on
 * to the backend. Login fills the map, then puts the stored orbs into the items, and only then
 * raises `OnLoaded`. Records are changed in place, so whoever holds one sees upgrades and orb
 * changes, and the events tell which items to look at again. New items count as owned at once and
 * get their instance id when the server answers.
 */
#include "items/inventory/Inventory.h"

#include "contract/GameStatics.h"
#include "contract/ItemPrices.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "foundation/settings/NewUIHelper.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendInventoryAPI.h"
#include "session/login/BackendAuthentication.h"

Inventory::Inventory() : m_OrbsRecord("rdd_dd", GameStatics::KEY_ITEM_ORBS) {}

void Inventory::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Inventory::OnAuthenticated);
}

void Inventory::OnAuthenticated(const CombinedInfo& info) {
    const std::string additions = info.FindReadOnlyData(GameStatics::KEY_INV_SLOT_ADDS).value_or("");
    // Unreadable text counts as 0, which leaves the base 75 slots; a stored 20 is cut to 12, for
    // 75 + 25 * 12 = 375.
    m_SlotAdditions = std::clamp(Text::ParseInt(additions).value_or(0), 0, MaxAdditions);

    m_Items.clear();
    for (const ItemInstance& instance : info.UserInventory)
        Load(instance);
    // Has to follow the loading of the items, because orbs saved for a kind that is not in the map
    // are skipped.
    for (const BuildSaveOrb& saved : ParseItemOrbs(m_OrbsRecord.Load())) {
        if (const Record item = Owned(saved.ItemId))
            item->SetOrbs(saved.OrbIds);
    }
    // Saved again: a batch that a killed run never sent would leave the backend's copy behind, and a new device would
    // restore the orbs as they were before.
    SaveItemOrbs();
    OnLoaded.Raise();
}

void Inventory::Load(const ItemInstance& instance) {
    const WearableItem* kind = Find<WearableItems>()->GetItem(instance.ItemId);
    // Of several instances of one kind, the first one wins.
    if (!kind || Owned(kind->Id))
        return;
    // The -1 marks a missing rarity, which falls back to the kind's base; a stored 0 is a rarity
    // of its own.
    const int stored = instance.GetInt(GameStatics::KEY_ITEM_RARITY, -1);
    // A rarity past Heroic names no rarity at all: the item would be drawn without a frame, and its stats would grow
    // by steps that no rarity has.
    const Rarity rarity = stored < 0 ? kind->BaseRarity : std::min(static_cast<Rarity>(stored), Rarity::Heroic);
    const int tier = instance.GetInt(GameStatics::KEY_ITEM_TIER, ItemPrices::kBaseTier);
    m_Items[kind->Id] = std::make_shared<WearableItemData>(*kind, rarity, tier, instance.ItemInstanceId);
}

Inventory::Record Inventory::Owned(int id) const {
    const Record* found = m_Items.Find(id);
    return found ? *found : nullptr;
}

OwnedItem Inventory::GetItemData(std::string_view id) const {
    return Owned(Text::ParseInt(id).value_or(0));
}

std::vector<OwnedItem> Inventory::GetItems() const {
    std::vector<OwnedItem> items;
    for (const auto& [id, item] : m_Items)
        items.push_back(item);
    return items;
}

bool Inventory::HasNewItems() const {
    return std::ranges::any_of(GetItems(),
                               [](const OwnedItem& item) { return NewUIHelper::IsNewItem(item->Item->GetId()); });
}

bool Inventory::AddInventoryAddition() {
    if (!CanBuySlots())
        return false;
    // Sends the new total, not the step: with 2 additions so far, "3" is stored.
    Find<BackendAPI>()->SaveReadOnlyData(GameStatics::KEY_INV_SLOT_ADDS, std::to_string(++m_SlotAdditions));
    return true;
}

bool Inventory::AddItem(const WearableItem& kind) {
    if (IsFull())
        return false;
    // Checked here although `AddItems` skips owned kinds too, as `OnItemAdded` would otherwise be
    // raised for a kind that was not added.
    if (Owned(kind.Id)) {
        Log::Warning("[Inventory] AddItem: {} - already added", kind.Name);
        return false;
    }
    AddItems({&kind}, true);
    OnItemAdded.Raise(kind);
    return true;
}

void Inventory::AddItems(const std::vector<const WearableItem*>& kinds, bool save) {
    std::vector<std::string> added;
    for (const WearableItem* reward : kinds) {
        // Also catches a kind listed twice, since the first one is in the map by then.
        if (Owned(reward->Id))
            continue;
        // A reward may hold the designers' version of the kind, without the catalog's numbers.
        const WearableItem& kind = *Find<WearableItems>()->GetItem(reward->Id);
        m_Items[kind.Id] = std::make_shared<WearableItemData>(kind);
        NewUIHelper::SetItemAsNew(kind.GetId());
        EventFeed::Announce(" found item ", kind.Name, kind.BaseRarity);
        added.push_back(kind.GetId());
    }
    if (save && !added.empty())
        Find<BackendInventoryAPI>()->AddItems(added, {this, &Inventory::OnItemsAdded});
}

void Inventory::OnItemsAdded(const GrantedItems& granted) {
    // An item removed before the server answered had no instance id to send. The id arrives only
    // now, so the removal is sent from here.
    std::vector<std::string> removedMeanwhile;
    for (const ItemInstance& instance : granted.Items) {
        if (const Record item = Owned(Text::ParseInt(instance.ItemId).value_or(0)))
            item->ItemInstanceId = instance.ItemInstanceId;
        else
            removedMeanwhile.push_back(instance.ItemInstanceId);
    }
    if (!removedMeanwhile.empty())
        Find<BackendInventoryAPI>()->RemoveItems(removedMeanwhile);
}

bool Inventory::RemoveItem(const WearableItem& kind) {
    const Record item = Owned(kind.Id);
    if (!item)
        return false;
    // `item` keeps the record alive for the rest of the method. The map has to lose it before the
    // event below, whose listeners look up what is still owned.
    m_Items.Remove(kind.Id);
    // Without an instance id yet, `OnItemsAdded` sends the removal.
    if (!item->ItemInstanceId.empty())
        Find<BackendInventoryAPI>()->RemoveItems({item->ItemInstanceId});
    Log::Info("[Inventory] RemoveItem: {}", kind.Name);
    // Writes the orb record without the removed item, so its orbs belong to no item any more.
    SaveItemOrbs();
    OnItemsDeleted.Raise({item->Item});
    return true;
}

// The argument only names the kind; the step is taken on the owned record. For a kind that is not
// owned, the callback gets false at once, without a request.
void Inventory::UpgradeItem(const WearableItemData& upgraded, Callback<bool> onResult) {
    const Record item = Owned(upgraded.Item->Id);
    if (!item) {
        onResult(false);
        return;
    }
    // Runs with the server's answer. It holds the record itself, and assigning through the pointer
    // lets every holder of that record see the new rarity or tier.
    const auto apply = [this, item, onResult](bool success) {
        if (success) {
            *item = item->PreviewUpgrade();
            // Raised before the caller hears of the success, so `Equipment` has already stored the
            // new rarity by then.
            OnItemsChanged.Raise({item});
        }
        onResult(success);
    };
    const Ref<BackendInventoryAPI> backend = Find<BackendInventoryAPI>();
    if (item->IsTierUpgradeNext())
        backend->UpgradeItemTier(item, {this, apply});
    else
        backend->UpgradeItemRarity(item, {this, apply});
}

OwnedItem Inventory::GetOrbAttachmentItem(int orbId) const {
    for (const auto& [id, item] : m_Items) {
        if (item->IsOrbAttached(orbId))
            return item;
    }
    return nullptr;
}

AttachResult Inventory::AttachOrb(const WearableItemData& target, int orbId, int slot) {
    const Record item = Owned(target.Item->Id);
    // An orb that already sits in this item is refused as well, so the holder found below is a
    // different item.
    if (!item || !item->IsValidSocketSlot(slot) || item->IsOrbAttached(orbId))
        return {};
    const OwnedItem holder = GetOrbAttachmentItem(orbId);
    // Taken out of its old item before it goes into the new one, so that the single save below
    // writes it once.
    if (holder)
        Owned(holder->Item->Id)->DetachOrb(orbId);
    item->AttachOrb(slot, orbId);
    std::vector<OwnedItem> changed{item};
    if (holder)
        changed.push_back(holder);
    OnOrbsChanged(changed);
    return {true, holder, item};
}

void Inventory::DetachOrb(const WearableItemData& target, int slot) {
    if (const Record item = Owned(target.Item->Id)) {
        item->AttachOrb(slot, WearableItem::EmptySocket);
        OnOrbsChanged({item});
    }
}

// Items without orbs are left out, so the saved record has no entry for them.
std::vector<BuildSaveOrb> Inventory::GetBuildSaveOrbs() const {
    std::vector<BuildSaveOrb> saved;
    for (const auto& [id, item] : m_Items) {
        if (std::vector<int> orbIds = item->GetOrbIds(false); !orbIds.empty())
            saved.push_back({id, std::move(orbIds)});
    }
    return saved;
}

void Inventory::SetItemOrbs(const std::vector<BuildSaveOrb>& buildSaveOrbs) {
    if (buildSaveOrbs.empty())
        return;
    // Filled in map order and walked in step with the map further down, which works because
    // nothing in between adds or removes items.
    std::vector<std::vector<int>> before;
    for (const auto& [id, item] : m_Items) {
        before.push_back(item->GetOrbIds(false));
        item->ClearOrbs();
    }
    for (const BuildSaveOrb& saved : buildSaveOrbs) {
        const Record item = Owned(saved.ItemId);
        // The sockets were cleared above, so an item whose entry fails this check ends up empty
        // instead of keeping its former orbs.
        if (item && Find<Orbs>()->AreOrbsCrafted(saved.OrbIds))
            item->SetOrbs(saved.OrbIds);
    }
    std::vector<OwnedItem> changed;
    auto orbs = before.begin();
    for (const auto& [id, item] : m_Items) {
        // Reports only real differences: an item that had orbs 3 and 7 and gets the same again
        // stays out of the event.
        if (item->GetOrbIds(false) != *orbs++)
            changed.push_back(item);
    }
    OnOrbsChanged(changed);
}

void Inventory::OnOrbsChanged(const std::vector<OwnedItem>& changed) {
    SaveItemOrbs();
    OnItemsChanged.Raise(changed);
}

void Inventory::SaveItemOrbs() {
    m_OrbsRecord.Save(FormatItemOrbs(GetBuildSaveOrbs()));
}

// Takes a snapshot with two functions: one puts it back, the other adds what was gained between
// two snapshots. The copied map shares its records, so it remembers which kinds were owned, but
// not the rarity or orbs they had.
Held Inventory::Keep() {
    struct Kept {
        OrderedMap<int, Record> Items;
        int SlotAdditions = 0;
    };
    const Ref<Inventory> self(this);
    return Held::Of(
        Kept{m_Items, m_SlotAdditions},
        [self](const Kept& kept) {
            if (!self)
                return;
            // Gathered while the current map is still there, but raised after the swap, so
            // listeners find these items gone.
            std::vector<const WearableItem*> gone;
            for (const auto& [id, item] : self->m_Items) {
                if (!kept.Items.Contains(id))
                    gone.push_back(item->Item);
            }
            self->m_Items = kept.Items;
            self->m_SlotAdditions = kept.SlotAdditions;
            if (!gone.empty())
                self->OnItemsDeleted.Raise(gone);
        },
        [self](const Kept& before, const Kept& after) {
            if (!self)
                return;
            for (const auto& [id, item] : after.Items) {
                // Adds only kinds that appeared between the snapshots, and keeps the present
                // record where there is one.
                if (!before.Items.Contains(id) && !self->m_Items.Contains(id))
                    self->m_Items[id] = item;
            }
            // Applies the difference, not the total: with 2 before, 3 after and 4 now, the result
            // is 5.
            self->m_SlotAdditions += after.SlotAdditions - before.SlotAdditions;
        });
}
