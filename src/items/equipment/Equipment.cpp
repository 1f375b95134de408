/*
 * Keeps the list of kinds the hero has on and stores it as a string of kind and rarity. The
 * inventory drives it: its loading rebuilds the list from the record, deletions take kinds off,
 * and item changes rewrite the record. Putting on and taking off both save first and raise the
 * update event last, so listeners find the stored string already current. Stats, gear score and
 * the string look the worn kinds up in the inventory afresh, so a kind without an owned record
 * adds nothing to them.
 */
#include "items/equipment/Equipment.h"

#include "contract/GameStatics.h"
#include "contract/ItemPrices.h"
#include "engine/core/Log.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "skills/passives/PassiveSkill.h"

namespace {

// Holds only with the two-handed weapon as the first argument, so a caller has to ask both ways
// round.
bool BlocksOffHand(const WearableItem& item, const WearableItem& other) {
    return item.Slot == WearableSlot::MainHand && item.IsTwoHanded && other.Slot == WearableSlot::OffHand;
}

} // namespace

Equipment::Equipment() : m_Record("e_fdda", GameStatics::KEY_EQUIPMENT) {}

void Equipment::OnCreate() {
    m_Inventory = Find<Inventory>();
    m_Inventory->OnLoaded.Subscribe(this, &Equipment::OnInventoryLoaded);
    // The inventory drops its records before raising this, so the string saved while taking the
    // kinds off no longer contains them.
    m_Inventory->OnItemsDeleted.Subscribe(this, &Equipment::UnEquipItems);
    // The record shows other players the rarity of each item.
    m_Inventory->OnItemsChanged.Subscribe(this, &Equipment::Save);
}

void Equipment::OnInventoryLoaded() {
    m_Worn.clear();
    for (const WearableItemData& item : ParseEquippedItems(m_Record.Load(), true)) {
        // The stored string may name kinds that exclude each other, and then the later entry wins:
        // a two-handed weapon followed by an off-hand item leaves only the off-hand item.
        std::erase_if(m_Worn, [&](const WearableItem* worn) { return AreExclusive(*worn, *item.Item); });
        m_Worn.push_back(item.Item);
    }
    // Writes back what was really put on, without the entries dropped above and with the rarities
    // the inventory has now.
    Save();
    OnUpdated.Raise(m_Worn);
}

bool Equipment::AreExclusive(const WearableItem& first, const WearableItem& second) {
    return first.Slot == second.Slot || BlocksOffHand(first, second) || BlocksOffHand(second, first);
}

bool Equipment::EquipItem(const WearableItem& item) {
    const OwnedItem owned = m_Inventory->GetItemData(item);
    // Refused rather than worn: an item without a record would dress the hero while counting in no stat, score or
    // stored string.
    if (!owned) {
        Log::Warning("[Equipment] Tried to equip item that is not in inventory");
        return false;
    }
    // The inventory's own kind is worn, not the argument, which is matched by id alone. When
    // something is in the way, listeners hear twice: once for what comes off, once for what goes
    // on.
    UnEquipItems(GetItemsInTheWay(*owned->Item));
    m_Worn.push_back(owned->Item);
    Save();
    OnUpdated.Raise({owned->Item});
    return true;
}

// A worn kind is in its own way, since it shares its slot with itself.
std::vector<const WearableItem*> Equipment::GetItemsInTheWay(const WearableItem& item) const {
    std::vector<const WearableItem*> inTheWay = m_Worn;
    std::erase_if(inTheWay, [&](const WearableItem* worn) { return !AreExclusive(*worn, item); });
    return inTheWay;
}

bool Equipment::UnEquipItems(const std::vector<const WearableItem*>& items) {
    // Compared by id rather than by pointer, so another object describing the same kind still
    // matches.
    const auto isListed = [&](const WearableItem* worn) {
        return std::ranges::count(items, worn->Id, &WearableItem::Id) > 0;
    };
    // Copied out before the erase, which would otherwise leave no names to log.
    std::vector<const WearableItem*> removed;
    std::ranges::copy_if(m_Worn, std::back_inserter(removed), isListed);
    if (removed.empty())
        return false;
    std::erase_if(m_Worn, isListed);
    Save();
    for (const WearableItem* item : removed)
        Log::Info("[Equipment] UnEquipped Item: {}", item->Name);
    OnUpdated.Raise(items);
    return true;
}

void Equipment::ReplaceItems(const std::vector<std::string>& itemIds) {
    // Passes a copy because `UnEquipItems` erases from `m_Worn` while it still reads the list it
    // was given.
    UnEquipItems(std::vector(m_Worn));
    for (const std::string& id : itemIds) {
        if (const OwnedItem owned = m_Inventory->GetItemData(id))
            EquipItem(*owned->Item);
    }
}

bool Equipment::IsItemEquipped(std::string_view id) const {
    return std::ranges::count(m_Worn, id, &WearableItem::GetId) > 0;
}

// A two-handed weapon is found under the main hand only; asking for the off hand then gives null.
const WearableItem* Equipment::GetEquippedItem(WearableSlot slot) const {
    const auto found = std::ranges::find(m_Worn, slot, &WearableItem::Slot);
    return found == m_Worn.end() ? nullptr : *found;
}

std::vector<WearableItemData> Equipment::GetEquippedItemsData() const {
    std::vector<WearableItemData> items;
    for (const WearableItem* kind : m_Worn) {
        if (const OwnedItem owned = m_Inventory->GetItemData(*kind))
            items.push_back(*owned);
    }
    return items;
}

std::vector<std::string> Equipment::GetItemIds() const {
    std::vector<std::string> ids;
    for (const WearableItem* kind : m_Worn)
        ids.push_back(kind->GetId());
    return ids;
}

ObscuredStats Equipment::GetStats() const {
    ObscuredStats total;
    for (const WearableItemData& item : GetEquippedItemsData()) {
        ObscuredStats stats = item.GetItemStats();
        for (const int orbId : item.GetOrbIds(true)) {
            if (const PassiveSkill* orb = Orbs::GetOrb(orbId))
                stats.Add(orb->GetStats());
        }
        total.Add(stats);
    }
    return total;
}

// Sums the items it is given, which need not be worn or owned.
ObscuredStats Equipment::GetEquipmentStats(const std::vector<WearableItemData>& itemsData) {
    ObscuredStats total;
    for (const WearableItemData& item : itemsData)
        total.Add(item.GetItemStats());
    return total;
}

int Equipment::GetGearScore() const {
    int score = 0;
    for (const WearableItemData& item : GetEquippedItemsData())
        score += item.GetGearScore();
    return score;
}

std::string Equipment::GetBackendEquipmentString() const {
    std::string record;
    for (const WearableItemData& item : GetEquippedItemsData())
        record += GameStatics::FormatEntry({item.Item->Id, static_cast<int>(item.Rarity)});
    return record;
}

std::vector<WearableItemData> Equipment::ParseEquippedItems(std::string_view itemsString, bool myItems) const {
    std::vector<WearableItemData> items;
    for (const std::string& entry : GameStatics::SplitEntries(itemsString)) {
        const int id = GameStatics::ParseDataString(entry, 0, 0, std::numeric_limits<int>::max(), 0);
        const int rarity = GameStatics::ParseDataString(entry, 1, 0, static_cast<int>(Rarity::Heroic), 0);
        const WearableItem* kind = Find<WearableItems>()->GetItem(id);
        if (!kind)
            continue;
        // Another player's item gets the rarity from the string and the base tier, as the string
        // carries no tier. For the player's own, the stored rarity is ignored: "12x2" with item 12
        // now at rarity 3 yields 3.
        if (!myItems)
            items.emplace_back(*kind, static_cast<Rarity>(rarity), ItemPrices::kBaseTier);
        else if (const OwnedItem owned = m_Inventory->GetItemData(*kind))
            items.push_back(*owned);
    }
    return items;
}

void Equipment::Save() {
    m_Record.Save(GetBackendEquipmentString());
}
