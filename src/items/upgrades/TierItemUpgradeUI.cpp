/*
 * Fills the shared upgrade panel with a preview of the current item, or hides it when there is
 * none.
 */
#include "items/upgrades/TierItemUpgradeUI.h"

#include "items/cells/StatLines.h"
#include "items/equipment/EquipmentDetailsUI.h"

void TierItemUpgradeUI::Open(bool open) {
    const OwnedItem& item = Find<EquipmentDetailsUI>()->GetCurrentItem();
    if (!open || !item) {
        Hide();
        return;
    }
    const WearableItem& kind = *item->Item;
    // Both stat sets are taken at tier 1, so the changes shown come from rarity alone. A Heroic
    // item gets no rows.
    Present(*item, Preview(*item),
            item->Rarity == Rarity::Heroic ? std::vector<ui::Props>()
                                           : StatLines::DescribeChanges(kind.GetStats(item->Rarity, 1),
                                                                        kind.GetStats(GetNextRarity(item->Rarity), 1)),
            {});
}

void TierItemUpgradeUI::UpgradeClick() {
    m_Item = Find<EquipmentDetailsUI>()->GetCurrentItem();
}
