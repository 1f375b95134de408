#pragma once

#include "foundation/popups/ModalDialog.h"

class WearableItem;

/// Shows a wearable that is for sale, with its stats now and at the next tier, and asks whether to buy it.
class ItemPurchaseConfirmPopupUI : public ModalDialog {
public:
    ItemPurchaseConfirmPopupUI() : ModalDialog("liveops/store/ItemPurchaseConfirmPopupUI.qml") {}

    /// The popup has closed when `onConfirmed` runs.
    void Show(const WearableItem& item, Callback<> onConfirmed);

private:
    void OnCreate() override;

    Callback<> m_OnConfirmed;
    ui::List m_Stats{m_View, "stats"};
    ui::Button m_PurchaseButton{m_View, "buyItem"};
};
