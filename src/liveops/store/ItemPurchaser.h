#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct StoreProduct;

enum class PurchaseResult {
    Success,
    FailNoCurrency,
    FailDoesNotExist,
    FailOther,
    FailConnection,
    FailWrongPrice,
    FailNoInventorySpace,
    FailAlreadyOwned,
};

/// The one place where the game buys something.
class ItemPurchaser : public Component {
public:
    using ResultCallback = Callback<PurchaseResult, const Obtainable&>;

    /// What costs gold, gems or tokens is granted here and reported to `onResult`. What costs money ends with one of
    /// the other two, and the caller grants it, by `RewardRoad::MoneyPurchase`.
    void TryPurchaseItem(const Obtainable& item, ResultCallback onResult, Callback<const StoreProduct&> onPaid = {},
                         Callback<> onPaymentFailed = {});
    /// For a product of the app store that is no item.
    void TryPurchaseItem(const std::string& productId, Callback<const StoreProduct&> onPaid,
                         Callback<> onPaymentFailed);

private:
    void Purchase(const Obtainable& item, ResultCallback onResult);
};
