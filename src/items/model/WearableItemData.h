#pragma once

#include "foundation/tooltips/TooltipData.h"
#include "items/model/WearableItem.h"

#include <memory>

/// One copy of a wearable kind: owned by the player, worn by somebody else, or made for a preview.
class WearableItemData {
public:
    const WearableItem* Item;
    ::Rarity Rarity;
    int Tier;
    /// Empty for a copy that the backend does not hold, or has not answered for yet.
    std::string ItemInstanceId;

    /// At its base rarity and first tier.
    explicit WearableItemData(const WearableItem& kind);
    WearableItemData(const WearableItem& kind, ::Rarity rarity, int tier, std::string instanceId = {});

    ObscuredStats GetItemStats() const { return Item->GetStats(Rarity, Tier); }
    int GetGearScore() const { return Item->GetGearScore(Rarity, Tier); }
    /// With the tier's numeral, for a kind that has tiers.
    std::string GetName() const;
    std::string GetSlotString() const { return Item->GetSlotString(); }
    /// The rarity, or 4 for a kind of a tier set.
    int GetSortPriority() const;

    bool IsUpgradeable() const;
    bool IsTierUpgradeNext() const;
    void UpgradeRarity();
    void UpgradeTier();
    /// As it would be after the next upgrade.
    WearableItemData PreviewUpgrade() const;

    /// The orb in each socket, or `WearableItem::EmptySocket`.
    const std::vector<int>& GetSockets() const { return m_Sockets; }
    bool IsValidSocketSlot(int slot) const;
    bool IsOrbAttached(int orbId) const;
    /// Into the first empty socket, unless it is attached already.
    void AttachOrb(int orbId);
    /// Replaces what is in that socket.
    void AttachOrb(int slot, int orbId);
    void DetachOrb(int orbId);
    void ClearOrbs();
    /// Does nothing when there are more orbs than sockets.
    void SetOrbs(const std::vector<int>& orbIds);
    /// The socketed orbs and then, with `staticOrbs`, the kind's own.
    std::vector<int> GetOrbIds(bool staticOrbs) const;

    /// One line for each orb, the kind's own first.
    std::vector<std::string> GetOrbsStatsStrings() const;
    std::vector<TooltipData> GetTooltipData() const;
    TooltipTitleData GetTooltipTitleData() const;

private:
    std::string GetOrbsStatsString() const;

    std::vector<int> m_Sockets;
};

/// A record of the inventory. It follows upgrades and socket changes, and may be kept after the item is gone.
using OwnedItem = std::shared_ptr<const WearableItemData>;
