#pragma once

#include "items/upgrades/UpgradePanel.h"

/// Shows the next step of rarity or tier of the item open in the details panel, with its price, and takes that step.
class ItemUpgradeUI : public UpgradePanel {
public:
    void Open(bool open) override;

private:
    void UpgradeClick() override;
    std::vector<ui::Props> DescribePrice(const WearableItemData& item) const;
};
