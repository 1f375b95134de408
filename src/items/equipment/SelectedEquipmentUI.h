#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/model/WearableItemData.h"

/// The cells of the worn items around the hero, and their total gear score.
class SelectedEquipmentUI : public Component {
private:
    void OnCreate() override;
    void Refresh();
    void ClickSlot(int slot);
    /// A two-handed weapon fills both hands.
    OwnedItem GetItemShownIn(WearableSlot slot) const;

    ui::View m_View{"items/equipment/SelectedEquipmentUI.qml", HeroDocks::EquipmentSlots};
    ui::Label m_GearScore{m_View, "gearScore"};
};
