#include "items/upgrades/ItemUpgradeUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "items/cells/InventoryItemUI.h"
#include "items/cells/StatLines.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/PriceItemUI.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/store/ItemPurchaser.h"

namespace {

/// How far the ores' icons lean in the price.
constexpr float kOreTurn = 20;

constexpr float kEffectSeconds = 1;

} // namespace

void ItemUpgradeUI::OnCreate() {
    m_Upgrade.OnClicked.Subscribe(this, &ItemUpgradeUI::UpgradeClick);
}

void ItemUpgradeUI::Open(OwnedItem item) {
    m_Item = std::move(item);
    const WearableItemData next = m_Item->PreviewUpgrade();
    m_View.Set({{"title", "UPGRADE - " + m_Item->GetName()},
                {"now", InventoryItemUI::DescribeHeader(*m_Item, false)},
                {"next", InventoryItemUI::DescribeHeader(next, false)}});
    m_Stats.SetRows(StatLines::DescribeChanges(m_Item->GetItemStats(), next.GetItemStats()));
    m_Price.SetRows(DescribePrice());
    ShowDialog();
}

std::vector<ui::Props> ItemUpgradeUI::DescribePrice() const {
    if (!m_Item->IsTierUpgradeNext())
        return PriceItemUI::DescribePrice(Find<ItemUpgradePrices>()->GetCraftPrice(*m_Item), kOreTurn);
    return {PriceItemUI::Describe(TierUpgradeKits::kSprite, Find<TierUpgradeKits>()->CurrentKits(),
                                  ItemPrices::kKitsPerTier)};
}

void ItemUpgradeUI::UpgradeClick() {
    const Ref<ProcessPanelUI> processing = Find<ProcessPanelUI>();
    if (processing->IsActive())
        return;
    processing->Show();
    const Callback<PurchaseResult> onResult{this, &ItemUpgradeUI::OnUpgradeResult};
    if (m_Item->IsTierUpgradeNext())
        Find<TierItemUpgrader>()->TryUpgradeItem(m_Item, onResult);
    else
        Find<ItemUpgrader>()->TryUpgradeItem(m_Item, Find<ItemUpgradePrices>()->GetCraftPrice(*m_Item), onResult);
}

void ItemUpgradeUI::OnUpgradeResult(PurchaseResult result) {
    Find<ProcessPanelUI>()->Hide();
    if (result == PurchaseResult::Success) {
        m_Effect = Start(PlaySuccessEffect());
        OnUpgraded.Raise(*m_Item);
    } else {
        Find<TimedPopupUI>()->LaunchError(result == PurchaseResult::FailNoCurrency ? Strings::AlertNotEnoughMaterials
                                                                                   : Strings::AlertUpgradeFailed);
    }
}

Routine ItemUpgradeUI::PlaySuccessEffect() {
    m_Blocker.SetVisible(true);
    m_Shake.Play();
    GameAudio::PlaySound("upgrade");
    co_await Seconds(kEffectSeconds);
    m_Blocker.SetVisible(false);
    m_Item->IsUpgradeable() ? Open(m_Item) : Hide();
}
