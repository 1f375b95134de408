#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "items/inventory/BuildSaveOrb.h"
#include "items/model/WearableItemData.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "session/player/MirroredRecord.h"

struct CombinedInfo;
struct GrantedItems;
struct ItemInstance;

/// What came of putting an orb into a socket.
struct AttachResult {
    bool Success = false;
    OwnedItem OldItem; ///< The item that lost the orb, if any.
    OwnedItem NewItem;
};

/// The player's wearables, one of each kind at most, and the orbs in their sockets.
class Inventory : public Component, public IHoldings {
public:
    Held Keep() override;
    static constexpr int BaseSlots = 75;
    static constexpr int SlotsPerAddition = 25;
    static constexpr int MaxAdditions = 12;

    Event<> OnLoaded;
    Event<const WearableItem&> OnItemAdded;
    Event<const std::vector<const WearableItem*>&> OnItemsDeleted;
    /// These items' rarity, tier or orbs have changed.
    Event<const std::vector<OwnedItem>&> OnItemsChanged;

    Inventory();

    /// Null for a kind that is not owned.
    OwnedItem GetItemData(std::string_view id) const;
    OwnedItem GetItemData(const WearableItem& kind) const { return Owned(kind.Id); }
    std::vector<OwnedItem> GetItems() const;
    bool IsOwned(std::string_view itemId) const { return GetItemData(itemId) != nullptr; }
    bool IsEmpty() const { return m_Items.empty(); }
    bool HasNewItems() const;

    int GetInventorySlots() const { return BaseSlots + SlotsPerAddition * m_SlotAdditions; }
    /// Negative when rewards have overfilled it.
    int GetEmptySpace() const { return GetInventorySlots() - static_cast<int>(m_Items.size()); }
    bool IsFull() const { return GetEmptySpace() <= 0; }
    bool CanBuySlots() const { return m_SlotAdditions < MaxAdditions; }
    bool AddInventoryAddition();

    /// False when it is full, or the kind is owned already.
    bool AddItem(const WearableItem& kind);
    /// Skips what is owned, and takes no account of the free space.
    void AddItems(const std::vector<const WearableItem*>& kinds, bool save);
    bool RemoveItem(const WearableItem& kind);

    /// Asks the server for the item's next rarity or tier, and takes the step when it agrees. `ItemUpgrader` pays.
    void UpgradeItem(const WearableItemData& item, Callback<bool> onResult);

    OwnedItem GetOrbAttachmentItem(int orbId) const;
    bool IsOrbAttached(int orbId) const { return GetOrbAttachmentItem(orbId) != nullptr; }
    /// Takes the orb from whichever other item holds it.
    AttachResult AttachOrb(const WearableItemData& item, int orbId, int slot);
    void DetachOrb(const WearableItemData& item, int slot);
    std::vector<BuildSaveOrb> GetBuildSaveOrbs() const;
    /// Replaces the orbs of every item; an empty list changes nothing.
    void SetItemOrbs(const std::vector<BuildSaveOrb>& buildSaveOrbs);

private:
    using Record = std::shared_ptr<WearableItemData>;

    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void Load(const ItemInstance& instance);
    Record Owned(int id) const;
    void OnItemsAdded(const GrantedItems& granted);
    void OnOrbsChanged(const std::vector<OwnedItem>& changed);
    void SaveItemOrbs();

    OrderedMap<int, Record> m_Items;
    int m_SlotAdditions = 0;
    MirroredRecord m_OrbsRecord;
};
