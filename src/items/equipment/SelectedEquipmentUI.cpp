/*
 * Draws a cell for each wearable slot and the total gear score, again whenever gear or items
 * change or a menu category opens. Drawing and tapping use the same lookup, so a tap opens the
 * item that its cell shows.
 */
#include "items/equipment/SelectedEquipmentUI.h"

#include "engine/core/Enum.h"
#include "hero/menu/CharacterUI.h"
#include "items/cells/InventoryItemUI.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"

void SelectedEquipmentUI::OnCreate() {
    Find<Equipment>()->OnUpdated.Subscribe(this, &SelectedEquipmentUI::Refresh);
    Find<Inventory>()->OnItemsChanged.Subscribe(this, &SelectedEquipmentUI::Refresh);
    Find<CharacterUI>()->OnCategoryOpened.Subscribe(this, [this] {
        Refresh();
        m_View.Show();
    });
    m_View.On("picked", this, &SelectedEquipmentUI::ClickSlot);
}

OwnedItem SelectedEquipmentUI::GetItemShownIn(WearableSlot slot) const {
    const Ref<Equipment> equipment = Find<Equipment>();
    const WearableItem* kind = equipment->GetEquippedItem(slot);
    const WearableItem* weapon = equipment->GetEquippedItem(WearableSlot::MainHand);
    // Hides nothing, as `Equipment` does not keep an off-hand item beside a two-handed weapon.
    if (slot == WearableSlot::OffHand && weapon && weapon->IsTwoHanded)
        kind = weapon;
    return kind ? Find<Inventory>()->GetItemData(*kind) : nullptr;
}

void SelectedEquipmentUI::Refresh() {
    std::vector<ui::Props> cells;
    for (const WearableSlot slot : EnumValues<WearableSlot>()) {
        const OwnedItem item = GetItemShownIn(slot);
        // An empty slot still gets a cell, which keeps the cells in step with the enum;
        // `ClickSlot` casts the picked number straight back to a slot.
        cells.push_back(item ? InventoryItemUI::Describe(*item) : ui::Props());
    }
    m_View.Set("cells", cells);
    m_GearScore.SetText(Find<Equipment>()->GetGearScore());
}

void SelectedEquipmentUI::ClickSlot(int slot) {
    if (const OwnedItem item = GetItemShownIn(static_cast<WearableSlot>(slot)))
        Find<EquipmentUI>()->ShowEquipment(item);
    else
        Find<CharacterUI>()->OpenCategory(CharacterUICategory::Equipment);
}
