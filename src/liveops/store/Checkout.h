#pragma once

#include "engine/core/Callback.h"
#include "rewards/obtainables/Obtainable.h"

/// What the player sees of a purchase, whichever screen sells it.
namespace Checkout {

/// Buys the item behind the processing panel. `onBought` follows its grant; every other end is told in a toast.
void Buy(const Obtainable& item, Callback<> onBought);
/// The app store's price for what costs money, else the bare number.
std::string GetPriceText(const ObtainableItem& item);

} // namespace Checkout
