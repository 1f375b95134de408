#pragma once

#include "foundation/popups/ModalDialog.h"
#include "items/cells/ShakeOverBlocker.h"
#include "items/model/WearableItemData.h"

/// Asks before an item is dismantled, breaks it up, and hands its ores to the reward screen.
class ItemDismantlerUI : public ModalDialog {
public:
    static constexpr float DismantleWaitSeconds = 1.3f;

    /// Raised when the player confirms, before the item is removed.
    Event<const WearableItem&> OnDismantled;

    ItemDismantlerUI() : ModalDialog("items/dismantle/ItemDismantlerUI.qml") {}

    void Show(OwnedItem item);

private:
    void OnCreate() override;
    void DismantleClick();
    Routine PlayEffect(Obtainables rewards);

    OwnedItem m_CurrentItem;
    RoutineHandle m_Effect;
    ui::List m_Rewards{m_View, "rewards"};
    ui::Widget m_EquippedAlert{m_View, "equippedAlert"};
    ui::Button m_Dismantle{m_View, "confirmDismantle"};
    ShakeOverBlocker m_Shake{m_View};
};
