#pragma once

#include "foundation/popups/ModalDialog.h"
#include "items/model/WearableItemData.h"

enum class PurchaseResult;

/// Shows an item's next step of rarity or tier with its price, and takes that step.
class ItemUpgradeUI : public ModalDialog {
public:
    /// The item, after a step that the server took.
    Event<const WearableItemData&> OnUpgraded;

    ItemUpgradeUI() : ModalDialog("items/upgrades/ItemUpgradeUI.qml") {}

    void Open(OwnedItem item);

private:
    void OnCreate() override;
    std::vector<ui::Props> DescribePrice() const;
    void UpgradeClick();
    void OnUpgradeResult(PurchaseResult result);
    Routine PlaySuccessEffect();

    OwnedItem m_Item;
    RoutineHandle m_Effect;
    ui::List m_Stats{m_View, "stats"};
    ui::List m_Price{m_View, "price"};
    ui::Button m_Upgrade{m_View, "confirmUpgrade"};
    ui::Widget m_Blocker{m_View, "blocker"};
    ui::Clip m_Shake{m_View, "panel_shake"};
};
