#pragma once

#include "foundation/popups/ModalDialog.h"
#include "rewards/obtainables/Obtainable.h"

/// Sells one more addition of inventory slots, for gems or for money.
class InventorySlotsUI : public ModalDialog {
public:
    Event<> OnSlotsBought;

    InventorySlotsUI() : ModalDialog("items/inventory/InventorySlotsUI.qml") {}

    void Open();

private:
    void OnCreate() override;
    void Purchase(const Obtainable& product);
    void Finish(const Obtainable& product, bool success);

    ui::Button m_BuyForGems{m_View, "buySlotsForGems"};
    ui::Button m_BuyForMoney{m_View, "buySlotsForMoney"};
};
