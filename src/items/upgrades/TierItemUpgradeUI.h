#pragma once

#include "foundation/popups/ModalDialog.h"
#include "items/model/WearableItemData.h"

/// Previews the next step of the item open in the details panel, on the upgrade panel's layout and without a price.
class TierItemUpgradeUI : public ModalDialog {
public:
    TierItemUpgradeUI() : ModalDialog("items/upgrades/ItemUpgradeUI.qml") {}

    void Open(bool open);
    /// Takes the details panel's item, and does nothing with it.
    void UpgradeClick();
    /// The kind at the next rarity and the first tier; a Heroic item of a tier set goes one tier up instead.
    static WearableItemData Preview(const WearableItemData& item);

private:
    void OnCreate() override;

    OwnedItem m_Item;
    ui::List m_Stats{m_View, "stats"};
    ui::List m_Price{m_View, "price"};
    ui::Button m_Upgrade{m_View, "confirmUpgrade"};
    ui::Widget m_Blocker{m_View, "blocker"};
};
