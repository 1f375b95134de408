/*
 * Shows one owned item and keeps the view current while items, worn gear, ores, kits or orbs
 * change. The subscriptions lead to one refresh, which redraws from the held item instead of the
 * event's arguments and does nothing when no item is held. The buttons hand that item on to the
 * screens that do the work, whose events then bring the refresh back here.
 */
#include "items/equipment/EquipmentDetailsUI.h"

#include "engine/platform/Prefs.h"
#include "items/cells/InventoryItemUI.h"
#include "items/cells/StatLines.h"
#include "items/dismantle/ItemDismantlerUI.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/EquipmentOrbsUI.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradeUI.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/TierUpgradeKits.h"

namespace {

/// Present once the player has found the sockets.
constexpr const char* HighlightSaveKey = "edui";

} // namespace

void EquipmentDetailsUI::OnCreate() {
    Find<Inventory>()->OnItemsChanged.Subscribe(this, &EquipmentDetailsUI::Refresh);
    Find<Equipment>()->OnUpdated.Subscribe(this, &EquipmentDetailsUI::Refresh);
    Find<Ores>()->OnOresUpdated.Subscribe(this, &EquipmentDetailsUI::Refresh);
    Find<TierUpgradeKits>()->OnKitsUpdated.Subscribe(this, &EquipmentDetailsUI::Refresh);
    Find<EquipmentOrbsUI>()->OnModifyEquipment.Subscribe(this, &EquipmentDetailsUI::OnModifyOrbs);
    Find<EquipmentOrbsUI>()->OnOrbSelected.Subscribe(this, &EquipmentDetailsUI::Refresh);
    Find<ItemUpgradeUI>()->OnUpgraded.Subscribe(this, &EquipmentDetailsUI::Refresh);

    OnTap(m_Equip, [](const OwnedItem& item) { Find<EquipmentUI>()->Equip(*item->Item); });
    OnTap(m_Upgrade, [](const OwnedItem&) { Find<ItemUpgradeUI>()->Open(true); });
    OnTap(m_Dismantle, [](const OwnedItem& item) { Find<ItemDismantlerUI>()->Show(item); });
    OnTap(m_EditOrbs, [](const OwnedItem&) { Find<EquipmentOrbsUI>()->StartModifyItemClick(); });
}

// Wraps the action so that a tap without a current item does nothing. The local copy keeps the
// item valid even if the action leads to `Show` or `Hide`, which replace `m_CurrentItem`.
void EquipmentDetailsUI::OnTap(ui::Button& button, std::function<void(const OwnedItem&)> action) {
    button.OnClicked.Subscribe(this, [this, action = std::move(action)] {
        if (const OwnedItem item = m_CurrentItem)
            action(item);
    });
}

void EquipmentDetailsUI::Show(OwnedItem item) {
    // Set before `Refresh`, which would draw nothing without an item.
    m_CurrentItem = std::move(item);
    Find<EquipmentOrbsUI>()->Show(false);
    Refresh();
    m_View.Show();
    m_View.Call("flourish");
}

void EquipmentDetailsUI::Hide() {
    m_CurrentItem = nullptr;
    Find<EquipmentOrbsUI>()->Show(false);
    m_View.Hide();
}

void EquipmentDetailsUI::Refresh() {
    if (!m_CurrentItem)
        return;
    const WearableItemData& item = *m_CurrentItem;
    m_View.Set({{"header", InventoryItemUI::DescribeHeader(item)}, {"orbTexts", item.GetOrbsStatsStrings()}});
    m_Stats.SetRows(StatLines::Describe(item.GetItemStats()));
    m_Equip.Set("chosen", Find<Equipment>()->IsItemEquipped(item.Item->GetId()));
    m_Upgrade.Set({{"visible", item.IsUpgradeable()}, {"affordable", ItemUpgrader::CanAfford(item)}});
    // The hint needs all three: an item with sockets, a player who has not opened the orb editing
    // yet, and at least one crafted orb to put in.
    m_SocketHighlight.SetVisible(item.Item->Sockets > 0 && !Prefs::Has(HighlightSaveKey) &&
                                 !Find<Orbs>()->GetCraftedOrbs().empty());
}

void EquipmentDetailsUI::OnModifyOrbs(bool modify) {
    // Stored before the refresh, so the highlight goes out in that same redraw.
    if (modify)
        Prefs::SetInt(HighlightSaveKey, 1);
    Refresh();
    // When editing ends, the panel returns only if an item is still held; after `Hide` it stays
    // hidden.
    m_View.SetVisible(m_CurrentItem && !modify);
}
