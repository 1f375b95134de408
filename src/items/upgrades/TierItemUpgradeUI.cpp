#include "items/upgrades/TierItemUpgradeUI.h"

#include "hero/menu/CharacterUI.h"
#include "items/cells/InventoryItemUI.h"
#include "items/cells/StatLines.h"
#include "items/equipment/EquipmentDetailsUI.h"

void TierItemUpgradeUI::OnCreate() {
    m_Upgrade.OnClicked.Subscribe(this, &TierItemUpgradeUI::UpgradeClick);
    CharacterUI::HideOnOpening(*this);
}

void TierItemUpgradeUI::Open(bool open) {
    if (!open) {
        Hide();
        return;
    }
    m_Item = Find<EquipmentDetailsUI>()->GetCurrentItem();
    if (!m_Item)
        return;
    const WearableItemData next = Preview(*m_Item);
    m_Blocker.SetVisible(false);
    m_View.Set({{"title", "UPGRADE - " + m_Item->GetName()},
                {"now", InventoryItemUI::DescribeHeader(*m_Item, false)},
                {"next", InventoryItemUI::DescribeHeader(next, false)}});
    const WearableItem& kind = *m_Item->Item;
    const bool isHeroic = m_Item->Rarity == Rarity::Heroic;
    m_Stats.SetRows(isHeroic ? std::vector<ui::Props>()
                             : StatLines::DescribeChanges(kind.GetStats(m_Item->Rarity, 1),
                                                          kind.GetStats(GetNextRarity(m_Item->Rarity), 1)));
    m_Price.SetRows({});
    ShowDialog();
}

void TierItemUpgradeUI::UpgradeClick() {
    m_Item = Find<EquipmentDetailsUI>()->GetCurrentItem();
}

WearableItemData TierItemUpgradeUI::Preview(const WearableItemData& item) {
    return {*item.Item, GetNextRarity(item.Rarity), item.IsTierUpgradeNext() ? item.Tier + 1 : 1};
}
