/*
 * Opens a purchase panel outside the store and presents how purchases end. A defeat may trigger
 * one random bundle offer, guarded by a flag in the application state. Confirming buys through
 * Checkout, and success comes back to ShowResult. The same method also listens to the store's
 * event, so it handles purchases this popup did not start.
 */
#include "liveops/store/StoreOfferPopupUI.h"

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/store/Checkout.h"
#include "liveops/store/Store.h"
#include "modes/adventure/Adventure.h"
#include "rewards/presentation/ObtainItemUI.h"

namespace {

// Kept in AppState and not in the popup, so that a popup created anew for the next scene still
// knows the offer was made.
struct RandomOffer {
    bool IsShown = false;
};

} // namespace

void StoreOfferPopupUI::OnCreate() {
    Find<Store>()->OnStoreItemPurchased.Subscribe(this, &StoreOfferPopupUI::ShowResult);
    // Scenes without a finish screen give null here, and then no defeat triggers an offer.
    if (const Ref<MatchFinishUI> finish = Find<MatchFinishUI>()) {
        finish->OnShowUICompleted.Subscribe(this, [this](bool isVictory) {
            // The finish screens of the tutorial stages make no offer.
            if (!isVictory && Find<Adventure>()->IsTutorialsCompleted())
                TryOfferRandomItem();
        });
    }
}

void StoreOfferPopupUI::TryOfferRandomItem() {
    const Obtainables bundles = Find<Store>()->GetAvailableItems(StoreCategory::Bundles, CurrencyType::Real);
    // The emptiness test must stay first: the exchange sets the flag, and with no bundle to show
    // it would use up the only offer of the run.
    if (!bundles.empty() && !std::exchange(AppState<RandomOffer>().IsShown, true))
        OpenPurchasePanel(Looks().Pick(bundles));
}

void StoreOfferPopupUI::ConfirmPurchaseItemClick(const Obtainable& item) {
    // The origin is left at Elsewhere, so the store raises no event and ShowResult is not called a
    // second time for the same purchase.
    Checkout::Buy(item, {this, [this, item] { ShowResult(PurchaseResult::Success, item); }});
}

void StoreOfferPopupUI::ShowResult(PurchaseResult result, const Obtainable& item) {
    Find<ProcessPanelUI>()->Hide();
    if (result != PurchaseResult::Success) {
        const Checkout::Refusal refusal = Checkout::GetRefusal(result, item->CurrencyType, Checkout::Refusals::Store);
        return Find<TimedPopupUI>()->LaunchError(refusal.Seconds, refusal.Text);
    }
    // Reached only on success; after a refusal the popup stays as it was.
    Hide();
    Find<ObtainItemUI>()->ShowObtained(item);
}
