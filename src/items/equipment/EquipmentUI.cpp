/*
 * Shows the equipment tab and the inventory grid together, and makes one button both put a kind on
 * and take it off.
 */
#include "items/equipment/EquipmentUI.h"

#include "hero/menu/CharacterUI.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/InventoryUI.h"

void EquipmentUI::Open(bool open) {
    m_View.SetVisible(open);
    Find<InventoryUI>()->Show(open);
}

void EquipmentUI::ShowEquipment(const OwnedItem& item) {
    Find<CharacterUI>()->OpenCategory(GetCategory());
    Find<InventoryUI>()->Show(item);
}

// True means that the worn gear changed, so taking a kind off also returns true.
bool EquipmentUI::Equip(const WearableItem& item) {
    const Ref<Equipment> equipment = Find<Equipment>();
    if (equipment->IsItemEquipped(item.GetId()))
        return equipment->UnEquipItem(item);
    const bool isWorn = equipment->EquipItem(item);
    OnEquipped.Raise(item, isWorn);
    return isWorn;
}
