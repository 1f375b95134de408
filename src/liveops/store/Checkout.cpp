#include "liveops/store/Checkout.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/store/Store.h"

namespace {

constexpr float kBriefSeconds = 1;

void ShowRefusal(PurchaseResult result, CurrencyType currency) {
    TimedPopupUI& toast = *Find<TimedPopupUI>();
    if (result == PurchaseResult::FailNoCurrency && currency == CurrencyType::Soft)
        toast.LaunchError(kBriefSeconds, Strings::AlertNotEnoughGold);
    else if (result == PurchaseResult::FailNoCurrency && currency == CurrencyType::Hard)
        toast.LaunchError(kBriefSeconds, Strings::AlertNotEnoughGems);
    else if (result == PurchaseResult::FailNoCurrency || result == PurchaseResult::FailConnection)
        toast.LaunchError(kBriefSeconds, Strings::AlertPurchaseFailed);
    else if (result == PurchaseResult::FailNoInventorySpace)
        toast.LaunchError(kBriefSeconds, Strings::AlertNoInventorySpace);
    else if (result == PurchaseResult::FailAlreadyOwned)
        toast.LaunchError(kBriefSeconds, Strings::AlertAlreadyOwned);
    else
        toast.LaunchError(Strings::AlertPurchaseFailed);
}

} // namespace

namespace Checkout {

void Buy(const Obtainable& item, Callback<> onBought) {
    if (Find<StoreItemsData>()->IsSoldOut(*item))
        return Find<TimedPopupUI>()->LaunchError(kBriefSeconds, Strings::AlertAlreadyBought);

    ProcessPanelUI& panel = *Find<ProcessPanelUI>();
    const auto onResult = [&panel, item, onBought](PurchaseResult result) {
        panel.Hide();
        if (result != PurchaseResult::Success)
            return ShowRefusal(result, item->CurrencyType);
        GameAudio::PlaySound("purchase");
        onBought();
    };
    panel.Show();
    Find<Store>()->TryPurchaseItem(item, {&panel, onResult});
}

std::string GetPriceText(const ObtainableItem& item) {
    return item.CurrencyType == CurrencyType::Real ? item.GetLocalizedPriceString() : std::to_string(item.Price);
}

} // namespace Checkout
