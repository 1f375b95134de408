/*
 * Shows the arena's wares as cards and takes a tap through to a purchase. Opening the arena fills
 * the strip; a tapped wearable is confirmed here and bought through PvpShop, while other items go
 * to the offer popup. The result comes back by PvpShop's event.
 */
#include "multiplayer/shop/PvpShopUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "items/model/WearableItem.h"
#include "liveops/store/Checkout.h"
#include "liveops/store/ItemPurchaseConfirmPopupUI.h"
#include "liveops/store/StoreItemUI.h"
#include "liveops/store/StoreOfferPopupUI.h"
#include "multiplayer/menu/PvPUI.h"
#include "multiplayer/shop/PvpShop.h"
#include "rewards/presentation/ObtainItemUI.h"

PvpShopUI::PvpShopUI() : m_View("multiplayer/shop/PvpShopUI.qml", PvPUI::kShopDock) {}

void PvpShopUI::OnCreate() {
    Find<PvpShop>()->OnItemPurchased.Subscribe(this, &PvpShopUI::OnPurchased);
    m_Cards.On("chosen", this, &PvpShopUI::PurchaseItemClick);
    Find<PvPUI>()->OnOpened.Subscribe(this, [this](bool isOpen, BackPressMono&) {
        if (isOpen)
            Refresh();
    });
}

void PvpShopUI::Refresh() {
    // The items are fetched once and kept; an empty strip asks again at the next opening.
    if (m_Items.empty()) {
        m_Items = Find<PvpShop>()->GetItems();
        RefreshItems();
    }
    m_View.Show();
    m_Cards.ScrollTo(static_cast<int>(m_Items.size()) - 1);
}

void PvpShopUI::RefreshItems() {
    std::vector<ui::Props> rows;
    // Only wearables can be marked as owned.
    for (const Obtainable& item : m_Items)
        rows.push_back(StoreItemUI::Row(*item, item->As<WearableItem>() && item->IsOwned()));
    m_Cards.SetRows(rows);
}

void PvpShopUI::PurchaseItemClick(int index) {
    // Held by value, since the confirmation may come after this call has returned.
    const Obtainable item = m_Items.at(index);
    if (const auto* wearable = item->As<WearableItem>())
        Find<ItemPurchaseConfirmPopupUI>()->Show(*wearable, {this, [this, item] { ConfirmPurchaseItemClick(item); }});
    else
        Find<StoreOfferPopupUI>()->OpenPurchasePanel(item);
}

void PvpShopUI::ConfirmPurchaseItemClick(const Obtainable& item) {
    // Shown before the request, so that a result that comes at once still hides it.
    Find<ProcessPanelUI>()->Show();
    Find<PvpShop>()->TryPurchaseItem(item);
}

void PvpShopUI::OnPurchased(PurchaseResult result, const Obtainable& item) {
    Find<ProcessPanelUI>()->Hide();
    if (result != PurchaseResult::Success) {
        const Checkout::Refusal refusal = Checkout::GetRefusal(result, item->CurrencyType, Checkout::Refusals::PvpShop);
        return Find<TimedPopupUI>()->LaunchError(refusal.Seconds, refusal.Text);
    }
    GameAudio::PlaySound("purchase");
    Find<ObtainItemUI>()->ShowObtained(item);
    // Ownership is read when the rows are made, so a wearable just bought needs them made again.
    RefreshItems();
}
