/*
 * Takes a purchase from the click to its outcome. Buy turns away sold-out items, blocks the screen
 * with the process panel while Store works, and then either calls the caller back or shows the
 * message that GetRefusal picks.
 */
#include "liveops/store/Checkout.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"

namespace {

constexpr float kBriefSeconds = 1;
constexpr float kRefusalSeconds = 2;

} // namespace

namespace Checkout {

// The order matters: the soft and hard currency cases must precede the general one, which catches
// the remaining currencies. Missing space and ownership are named only for the PvP shop. There
// FailAlreadyOwned shows its own text for 1 second; elsewhere it falls through to the general
// failure for 2 seconds.
Refusal GetRefusal(PurchaseResult result, CurrencyType currency, Refusals refusals) {
    const bool isPvpShop = refusals == Refusals::PvpShop;
    if (result == PurchaseResult::FailNoCurrency && currency == CurrencyType::Soft)
        return {Strings::AlertNotEnoughGold, kBriefSeconds};
    if (result == PurchaseResult::FailNoCurrency && currency == CurrencyType::Hard)
        return {Strings::AlertNotEnoughGems, kBriefSeconds};
    if (result == PurchaseResult::FailNoCurrency || result == PurchaseResult::FailConnection)
        return {Strings::AlertPurchaseFailed, kBriefSeconds};
    if (result == PurchaseResult::FailNoInventorySpace && isPvpShop)
        return {Strings::AlertNoInventorySpace, kBriefSeconds};
    if (result == PurchaseResult::FailAlreadyOwned && isPvpShop)
        return {Strings::AlertAlreadyOwned, kBriefSeconds};
    return {Strings::AlertPurchaseFailed, kRefusalSeconds};
}

void Buy(const Obtainable& item, Callback<> onBought, Refusals refusals, Store::Origin origin) {
    if (Find<StoreItemsData>()->IsSoldOut(*item))
        return Find<TimedPopupUI>()->LaunchError(kBriefSeconds, Strings::AlertAlreadyBought);

    ProcessPanelUI& panel = *Find<ProcessPanelUI>();
    // The item and callback are copied, as the result may arrive after Buy has returned and the
    // caller's references are gone.
    const auto onResult = [&panel, item, onBought, refusals](PurchaseResult result) {
        panel.Hide();
        if (result != PurchaseResult::Success) {
            const Refusal refusal = GetRefusal(result, item->CurrencyType, refusals);
            return Find<TimedPopupUI>()->LaunchError(refusal.Seconds, refusal.Text);
        }
        GameAudio::PlaySound("purchase");
        onBought();
    };
    // Shown before the request, so that a result delivered within the call cannot hide the panel
    // too early and leave it standing.
    panel.Show();
    Find<Store>()->TryPurchaseItem(item, origin, {&panel, onResult});
}

std::string GetPriceText(const ObtainableItem& item) {
    // Real-money prices use the item's localized text; for other currencies the bare number is
    // returned, without a unit.
    return item.CurrencyType == CurrencyType::Real ? item.GetLocalizedPriceString() : std::to_string(item.Price);
}

} // namespace Checkout
