#include "liveops/store/StoreOfferPopupUI.h"

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/store/Checkout.h"
#include "liveops/store/Store.h"
#include "modes/adventure/Adventure.h"
#include "rewards/presentation/ObtainItemUI.h"

namespace {

struct RandomOffer {
    bool IsShown = false;
};

} // namespace

void StoreOfferPopupUI::OnCreate() {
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
    if (!bundles.empty() && !std::exchange(AppState<RandomOffer>().IsShown, true))
        OpenPurchasePanel(Looks().Pick(bundles));
}

void StoreOfferPopupUI::ConfirmPurchaseItemClick(const Obtainable& item) {
    Checkout::Buy(item, {this, [this, item] {
                             Hide();
                             Find<ObtainItemUI>()->ShowObtained(item);
                         }});
}
