/*
 * Offers the same addition of slots through two buttons, each of which looks up its product and
 * hands it to Purchase. The callbacks given to the purchaser all lead to Finish, which either
 * reports the failure and leaves the dialog open, or shows the product, closes the dialog and
 * raises OnSlotsBought. Open writes both prices before the dialog appears.
 */
#include "items/inventory/InventorySlotsUI.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "items/inventory/Inventory.h"
#include "liveops/store/ItemPurchaser.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "rewards/presentation/ObtainItemUI.h"

namespace {

constexpr const char* kGemProduct = "inventory-slots-gems";
constexpr const char* kMoneyProduct = "inventory-slots";

/// At the price of the backend's catalog.
Obtainable GetProduct(const char* name) {
    // Both product names must be in the catalog, as the result of Find is dereferenced straight
    // away.
    return Find<ObtainableItems>()->GetItem(ObtainableCatalog::Instance().Find(name)->Id, false);
}

} // namespace

void InventorySlotsUI::OnCreate() {
    m_View.Set("slotsAdded", Inventory::SlotsPerAddition);
    m_BuyForGems.OnClicked.Subscribe(this, [this] {
        // Finish takes this panel down again, after success and failure alike.
        Find<ProcessPanelUI>()->Show();
        Purchase(GetProduct(kGemProduct));
    });
    m_BuyForMoney.OnClicked.Subscribe(this, [this] { Purchase(GetProduct(kMoneyProduct)); });
}

void InventorySlotsUI::Open() {
    m_BuyForGems.Set("cost", std::to_string(GetProduct(kGemProduct)->Price));
    m_BuyForMoney.SetText(GetProduct(kMoneyProduct)->GetLocalizedPriceString());
    ShowDialog();
}

void InventorySlotsUI::Purchase(const Obtainable& product) {
    // The lambdas copy the product, because the parameter refers to a temporary of the button's
    // handler that may be gone when an answer comes. The second callback grants the product
    // itself, and the result of that grant decides what Finish reports.
    Find<ItemPurchaser>()->TryPurchaseItem(
        product,
        {this,
         [=, this](PurchaseResult result, const Obtainable&) { Finish(product, result == PurchaseResult::Success); }},
        {this, [=, this] { Finish(product, ObtainableHelper::ObtainFrom(RewardRoad::MoneyPurchase, *product)); }},
        {this, [=, this] { Finish(product, false); }});
}

void InventorySlotsUI::Finish(const Obtainable& product, bool success) {
    Find<ProcessPanelUI>()->Hide();
    if (!success) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertPurchaseFailed);
        return;
    }
    Find<ObtainItemUI>()->ShowObtained(product);
    Hide();
    OnSlotsBought.Raise();
}
