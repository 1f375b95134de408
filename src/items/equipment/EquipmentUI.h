#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/model/WearableItemData.h"

/// The equipment tab of the hero menu: the inventory grid, with the details of one item beside it.
class EquipmentUI : public Component, public CharacterCategoryPanel {
public:
    /// Raised with whether the kind could be put on; not for taking one off.
    Event<const WearableItem&, bool> OnEquipped;

    CharacterUICategory GetCategory() const override { return CharacterUICategory::Equipment; }
    void Open(bool open) override;
    /// Turns the menu to this tab, and shows the item.
    void ShowEquipment(const OwnedItem& item);
    /// Takes a worn kind off, and puts any other on.
    bool Equip(const WearableItem& item);

private:
    ui::View m_View{"items/equipment/EquipmentUI.qml", HeroDocks::Category};
};
