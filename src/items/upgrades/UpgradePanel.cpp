/*
 * Holds what the upgrade panels share: building the preview, filling the dialog, and reporting how
 * a step ended. After a success the effect plays for a moment and the panel then reopens on the
 * item's following step.
 */
#include "items/upgrades/UpgradePanel.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/menu/CharacterUI.h"
#include "items/cells/InventoryItemUI.h"
#include "liveops/store/ItemPurchaser.h"
#include "multiplayer/feed/EventFeed.h"

namespace {

constexpr float kEffectSeconds = 1;

} // namespace

void UpgradePanel::OnCreate() {
    m_Upgrade.OnClicked.Subscribe(this, &UpgradePanel::UpgradeClick);
    CharacterUI::HideOnOpening(*this);
}

WearableItemData UpgradePanel::Preview(const WearableItemData& item) {
    // A tier step raises the tier by one, such as 2 to 3, while a rarity step is previewed at tier
    // 1.
    return {*item.Item, GetNextRarity(item.Rarity), item.IsTierUpgradeNext() ? item.Tier + 1 : 1};
}

void UpgradePanel::Present(const WearableItemData& item, const WearableItemData& next, std::vector<ui::Props> stats,
                           std::vector<ui::Props> price) {
    // An effect from the previous upgrade may still be running when another item is shown, so it
    // is cleared first.
    m_Shake.End();
    m_Effects.SetVisible(false);
    m_View.Set({{"title", "UPGRADE - " + item.GetName()},
                {"now", InventoryItemUI::DescribeHeader(item, false)},
                {"next", InventoryItemUI::DescribeHeader(next, false)}});
    m_Stats.SetRows(std::move(stats));
    m_Price.SetRows(std::move(price));
    ShowDialog();
}

void UpgradePanel::HandleResult(PurchaseResult result, const OwnedItem& item, bool tierStep) {
    Find<ProcessPanelUI>()->Hide();
    // A failure only shows an error and leaves this panel open.
    if (result != PurchaseResult::Success) {
        Find<TimedPopupUI>()->LaunchError(result == PurchaseResult::FailNoCurrency ? Strings::AlertNotEnoughMaterials
                                                                                   : Strings::AlertUpgradeFailed);
        return;
    }
    m_Effect = Start(PlaySuccessEffect(item));
    OnUpgraded.Raise(*item);
    EventFeed::Announce(" upgraded item ", item->Item->Name, item->Rarity,
                        tierStep ? " to tier " + std::to_string(item->Tier) : "");
}

Routine UpgradePanel::PlaySuccessEffect(OwnedItem item) {
    m_Effects.SetVisible(true);
    m_Shake.Begin("upgrade");
    co_await Seconds(kEffectSeconds);
    m_Shake.End();
    m_Effects.SetVisible(false);
    // Open reads the details panel's current item again; when no step is left it gets false and
    // hides the panel.
    Open(item->IsUpgradeable());
}
