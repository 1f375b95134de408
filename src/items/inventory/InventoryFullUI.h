#pragma once

#include "foundation/popups/ModalDialog.h"

/// The notice that the inventory is full, which is given once in a run of the game.
class InventoryFullUI : public ModalDialog {
public:
    InventoryFullUI() : ModalDialog("items/inventory/InventoryFullUI.qml") {}

    void Show();

private:
    void OnStart() override;
};
