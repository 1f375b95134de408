#pragma once

#include "engine/scene/Component.h"
#include "items/model/WearableItemData.h"
#include "session/player/MirroredRecord.h"

class Inventory;

/// What the hero wears: at most one owned kind in each slot.
class Equipment : public Component {
public:
    /// Raised with the kinds that were put on or taken off.
    Event<const std::vector<const WearableItem*>&> OnUpdated;

    Equipment();

    /// What putting that kind on would take off.
    std::vector<const WearableItem*> GetItemsInTheWay(const WearableItem& item) const;
    /// Takes off what is in its way. False for a kind that is not owned.
    bool EquipItem(const WearableItem& item);
    /// Also takes off an item that is no longer owned, which would otherwise stay in the stored string until the next
    /// load.
    bool UnEquipItem(const WearableItem& item) { return UnEquipItems({&item}); }
    bool UnEquipItems(const std::vector<const WearableItem*>& items);
    /// Takes everything off, and puts on those of the ids that are owned.
    void ReplaceItems(const std::vector<std::string>& itemIds);

    bool IsItemEquipped(std::string_view id) const;
    const WearableItem* GetEquippedItem(WearableSlot slot) const;
    /// In the order in which they were put on.
    const std::vector<const WearableItem*>& GetEquippedItems() const { return m_Worn; }
    std::vector<WearableItemData> GetEquippedItemsData() const;
    std::vector<std::string> GetItemIds() const;

    /// The worn items with their orbs.
    ObscuredStats GetStats() const;
    /// Without orbs, which a match adds by itself.
    static ObscuredStats GetEquipmentStats(const std::vector<WearableItemData>& itemsData);
    int GetGearScore() const;

    /// Kind and rarity of each worn item, as in "12x2_305x0_".
    std::string GetBackendEquipmentString() const;
    /// With `myItems`, the inventory's records; otherwise copies for showing another player's gear.
    std::vector<WearableItemData> ParseEquippedItems(std::string_view itemsString, bool myItems) const;

private:
    void OnCreate() override;
    void OnInventoryLoaded();
    static bool AreExclusive(const WearableItem& first, const WearableItem& second);
    void Save();

    Ref<Inventory> m_Inventory;
    std::vector<const WearableItem*> m_Worn;
    MirroredRecord m_Record;
};
