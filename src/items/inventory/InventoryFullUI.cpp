/*
 * Opens the dialog at start if the inventory is full; std::exchange tests and sets the shared flag
 * in one step.
 */
#include "items/inventory/InventoryFullUI.h"

#include "items/inventory/Inventory.h"

namespace {

struct InventoryFullNotice {
    bool WasShown = false;
};

} // namespace

void InventoryFullUI::OnStart() {
    if (Find<Inventory>()->IsFull())
        Show();
}

void InventoryFullUI::Show() {
    if (!std::exchange(AppState<InventoryFullNotice>().WasShown, true))
        ShowDialog();
}
