#pragma once

#include "items/upgrades/UpgradePanel.h"

/// Previews the next step of the item open in the details panel, on the upgrade panel's layout and without a price.
class TierItemUpgradeUI : public UpgradePanel {
public:
    void Open(bool open) override;
    /// What the panel does when a tier upgrade of `item` reports back.
    void OnTierUpgraded(PurchaseResult result, const OwnedItem& item) { HandleResult(result, item, true); }

private:
    /// Takes the details panel's item, and does nothing with it.
    void UpgradeClick() override;

    OwnedItem m_Item;
};
