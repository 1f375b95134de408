#pragma once

#include "foundation/backkey/IBackKeyBlocker.h"
#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/PurchasePanelUI.h"

/// Sells one product away from the store. In a battle's scene it offers a bundle after a defeat.
class StoreOfferPopupUI : public PurchasePanelUI, public IBackKeyBlocker {
public:
    StoreOfferPopupUI() : PurchasePanelUI(1.1f, false) {}

    /// Offers one of the real-money bundles that are left, once in a run of the game.
    void TryOfferRandomItem();
    bool BlocksBackKey() const override { return IsShown(); }

private:
    void OnCreate() override;
    void ConfirmPurchaseItemClick(const Obtainable& item) override;
    /// For its own purchases and for those of the store's screen alike.
    void ShowResult(PurchaseResult result, const Obtainable& item);
};
