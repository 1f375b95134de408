/*
 * Declares a panel that holds at most one item: showing sets it, hiding clears it, and the buttons
 * and redraws act only while it is set.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/model/WearableItemData.h"

/// One owned item, with the buttons that equip, upgrade, socket and dismantle it.
class EquipmentDetailsUI : public Component {
public:
    void Show(OwnedItem item);
    void Hide();
    /// Null while it is hidden.
    const OwnedItem& GetCurrentItem() const { return m_CurrentItem; }

private:
    void OnCreate() override;
    void Refresh();
    void OnModifyOrbs(bool modify);
    void OnTap(ui::Button& button, std::function<void(const OwnedItem&)> action);

    // The inventory changes its records in place, so a refresh shows an upgrade without the item
    // being set again.
    OwnedItem m_CurrentItem;
    // Declared ahead of the widgets, whose initializers take it.
    ui::View m_View{"items/equipment/EquipmentDetailsUI.qml", HeroDocks::Category};
    ui::List m_Stats{m_View, "stats"};
    ui::Button m_Equip{m_View, "equip"};
    ui::Button m_Upgrade{m_View, "upgrade"};
    ui::Button m_Dismantle{m_View, "dismantle"};
    ui::Button m_EditOrbs{m_View, "editOrbs"};
    ui::Widget m_SocketHighlight{m_View, "socketHighlight"};
};
