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

    /// Edits the item open in the details panel; refuses one without sockets.
    void StartModifyItemClick();
    void Show(bool show);

private:
    void OnCreate() override;
    const OwnedItem& CurrentItem() const;
    /// Without an item the panel closes.
    void SetItem(const OwnedItem& item);
    void SocketClick(int slot);
    void SelectOrbClick(const PassiveSkill& orb);
    void SelectNoneClick();

    int m_LastClickedSlot = 0;
    ui::View m_View{"items/orbs/EquipmentOrbsUI.qml", HeroDocks::Category};
    ui::List m_Sockets{m_View, "sockets"};
    ui::Button m_Done{m_View, "doneWithOrbs"};
};
