/*
 * Open compares the current item with a preview of its next step, and UpgradeClick sends that step
 * to the upgrader that fits it. The result comes back through a callback to the base panel's
 * HandleResult.
 */
#include "items/upgrades/ItemUpgradeUI.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "items/cells/StatLines.h"
#include "items/equipment/EquipmentDetailsUI.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/PriceItemUI.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/store/ItemPurchaser.h"

namespace {

/// How far the ores' icons lean in the price.
constexpr float kOreTurn = 20;

} // namespace

void ItemUpgradeUI::Open(bool open) {
    const OwnedItem& item = Find<EquipmentDetailsUI>()->GetCurrentItem();
    if (!open || !item) {
        Hide();
        return;
    }
    const WearableItemData next = Preview(*item);
    // A Heroic item without a tier set has no step left, so its list of stat changes stays empty.
    const bool isLastRarity = item->Rarity == Rarity::Heroic && !item->Item->HasTierSet();
    Present(*item, next,
            isLastRarity ? std::vector<ui::Props>()
                         : StatLines::DescribeChanges(item->GetItemStats(), next.GetItemStats()),
            DescribePrice(*item));
}

std::vector<ui::Props> ItemUpgradeUI::DescribePrice(const WearableItemData& item) const {
    if (!item.IsTierUpgradeNext())
        return PriceItemUI::DescribePrice(Find<ItemUpgradePrices>()->GetCraftPrice(item), kOreTurn);
    return {PriceItemUI::Describe(TierUpgradeKits::kSprite, Find<TierUpgradeKits>()->CurrentKits(),
                                  TierItemUpgrader::UpgradePrice)};
}

void ItemUpgradeUI::UpgradeClick() {
    const OwnedItem item = Find<EquipmentDetailsUI>()->GetCurrentItem();
    if (!item)
        return;
    // Shown before the upgrader is called, because a failed payment check calls back at once and
    // HandleResult then hides this panel.
    Find<ProcessPanelUI>()->Show();
    // Asked before the request, because the upgrade changes the item and the answer could then
    // describe the following step instead of the one taken.
    const bool tierStep = item->IsTierUpgradeNext();
    const ResultCallback onResult{this, [this, tierStep](PurchaseResult result, const OwnedItem& upgraded) {
                                      HandleResult(result, upgraded, tierStep);
                                  }};
    if (tierStep)
        Find<TierItemUpgrader>()->TryUpgradeItem(item, onResult);
    else
        Find<ItemUpgrader>()->TryUpgradeItem(item, Find<ItemUpgradePrices>()->GetCraftPrice(*item), onResult);
}
