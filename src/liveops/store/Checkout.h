#pragma once

#include "contract/CurrencyType.h"
#include "engine/core/Callback.h"
#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/Store.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>

/// What the player sees of a purchase, whichever screen sells it.
namespace Checkout {

/// Whose words a refused purchase is told in: the PvP shop names a full inventory and an owned item, the store does
/// not.
enum class Refusals { Store, PvpShop };

struct Refusal {
    std::string Text;
    float Seconds;
};

/// Buys the item behind the processing panel. `onBought` follows its grant; every other end is told in a toast.
void Buy(const Obtainable& item, Callback<> onBought, Refusals refusals = Refusals::Store,
         Store::Origin origin = Store::Origin::Elsewhere);
Refusal GetRefusal(PurchaseResult result, CurrencyType currency, Refusals refusals);
/// The app store's price for what costs money, else the bare number.
std::string GetPriceText(const ObtainableItem& item);

} // namespace Checkout
