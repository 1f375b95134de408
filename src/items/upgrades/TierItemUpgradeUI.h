#pragma once

#include "items/upgrades/UpgradePanel.h"

/// Previews the next step of the item open in the details panel, on the upgrade panel's layout and without a price.
class TierItemUpgradeUI : public UpgradePanel {
public:
    void Open(bool open) override;
    /// What the panel does when a tier upgrade of `item` reports back.
    void OnTierUpgraded(PurchaseResult result, const OwnedItem& item) { HandleResult(result, item, true); }
    /// The kind at the next rarity and the first tier; a Heroic item of a tier set goes one tier up instead.
    static WearableItemData Preview(const WearableItemData& item);

private:
    /// Takes the details panel's item, and does nothing with it.
    void UpgradeClick() override;

    OwnedItem m_Item;
};
