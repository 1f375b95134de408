/*
 * Routes a reward to the currency effect or to the popup.
 */
#include "rewards/presentation/RewardShow.h"

#include "foundation/effects/CurrencyEffectUI.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/presentation/ObtainItemUI.h"

void ShowReward(const Obtainable& reward, std::string_view widget, bool vertical) {
    const auto* currency = reward->As<ObtainableCurrencyItem>();
    const std::optional<Rect> card = ui::Locate(widget);
    // The flight starts at the card's centre: origin (100, 40) and size (60, 20) give (130, 50).
    if (currency && card)
        Find<CurrencyEffectUI>()->Launch(card->Origin + card->Size / 2, currency->Type, currency->Amount, vertical);
    else
        Find<ObtainItemUI>()->ShowObtained(reward);
}
