/*
 * Previews a wearable at its current tier beside the next one, and runs the buyer's callback once
 * the purchase button is pressed.
 */
#include "liveops/store/ItemPurchaseConfirmPopupUI.h"

#include "items/cells/InventoryItemUI.h"
#include "items/cells/StatLines.h"
#include "items/model/WearableItemData.h"
#include "rewards/currency/CurrencyUIHelper.h"

void ItemPurchaseConfirmPopupUI::OnCreate() {
    m_PurchaseButton.OnClicked.Subscribe(this, [this] {
        Hide();
        // The exchange empties m_OnConfirmed before the callback runs, so a callback that calls
        // Show again keeps the new one it stores.
        std::exchange(m_OnConfirmed, {})();
    });
}

void ItemPurchaseConfirmPopupUI::Show(const WearableItem& item, Callback<> onConfirmed) {
    m_OnConfirmed = std::move(onConfirmed);
    const WearableItemData preview(item);
    m_View.Set({{"header", InventoryItemUI::DescribeHeader(preview)}, {"orbs", preview.GetOrbsStatsStrings()}});
    // Both sides use the preview's rarity: an item at tier 3 is compared with its own stats at
    // tier 4.
    m_Stats.SetRows(StatLines::Describe(preview.GetItemStats(), item.GetStats(preview.Rarity, preview.Tier + 1)));
    m_PurchaseButton.Set(
        {{"cost", std::to_string(item.Price)}, {"costSprite", CurrencyUIHelper::GetCurrencyIcon(item.CurrencyType)}});
    ShowDialog();
}
