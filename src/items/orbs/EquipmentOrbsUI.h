#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItemData.h"

class PassiveSkill;

/// An item's sockets, shown in the place of its details while the player fills and empties them.
class EquipmentOrbsUI : public Component {
public:
    /// Raised with whether it is shown.
    Event<bool> OnModifyEquipment;
    /// A socket changed: its index, and where the orb came from. Emptying a socket reports a result without success.
    Event<int, const AttachResult&> OnOrbSelected;

    /// Refuses an item without sockets.
    void StartModifyItem(OwnedItem item);
    void Hide();

private:
    void OnCreate() override;
    void Refresh();
    void SocketClick(int slot);
    void SetOrb(int slot, const PassiveSkill* orb);

    OwnedItem m_Item;
    ui::View m_View{"items/orbs/EquipmentOrbsUI.qml", HeroDocks::Category};
    ui::List m_Sockets{m_View, "sockets"};
    ui::Button m_Done{m_View, "doneWithOrbs"};
};
