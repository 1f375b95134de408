/*
 * Decides how an item is paid for and carries the purchase out. Checks made on the device come
 * first and end in a refusal through the result callback. What passes them goes either to the
 * platform's payment service or to the backend. Only the backend path takes currency and grants
 * the item here; after a payment, that is left to the caller.
 */
#include "liveops/store/ItemPurchaser.h"

#include "items/inventory/Inventory.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/services/PlatformServices.h"

namespace {

// Backend errors other than the two named here are reported as FailConnection, so a new error code
// that needs its own message needs its own case.
PurchaseResult GetResult(BackendErrorCode error) {
    switch (error) {
    case BackendErrorCode::InsufficientFunds:
        return PurchaseResult::FailNoCurrency;
    case BackendErrorCode::WrongPrice:
        return PurchaseResult::FailWrongPrice;
    default:
        return PurchaseResult::FailConnection;
    }
}

} // namespace

// The order of the checks decides which refusal is told: a wearable already owned, with the
// inventory full, gives FailNoInventorySpace. Both wearable checks stand before the payment
// branch, so that no money is asked for something that would be refused. The currency balance is
// compared only for what is not sold for real money.
void ItemPurchaser::TryPurchaseItem(const Obtainable& item, ResultCallback onResult,
                                    Callback<const StoreProduct&> onPaid, Callback<> onPaymentFailed) {
    const bool isWearable = item->GetKind() == ObtainableKind::Wearable;
    if (isWearable && Find<Inventory>()->IsFull())
        onResult(PurchaseResult::FailNoInventorySpace, item);
    else if (isWearable && item->IsOwned())
        onResult(PurchaseResult::FailAlreadyOwned, item);
    else if (item->CurrencyType == CurrencyType::Real)
        TryPurchaseItem(item->GetProductId(), std::move(onPaid), std::move(onPaymentFailed));
    else if (!Find<PlayerCurrency>()->HasEnoughCurrency(item->Price, item->CurrencyType))
        onResult(PurchaseResult::FailNoCurrency, item);
    else
        Purchase(item, std::move(onResult));
}

void ItemPurchaser::TryPurchaseItem(const std::string& productId, Callback<const StoreProduct&> onPaid,
                                    Callback<> onPaymentFailed) {
    Find<IPurchaseService>()->Purchase(productId, std::move(onPaid), std::move(onPaymentFailed));
}

void ItemPurchaser::Purchase(const Obtainable& item, ResultCallback onResult) {
    // Runs only after the backend has accepted the purchase, so a failed request leaves currency
    // and inventory untouched. The item is captured by copy because the caller's reference may be
    // gone when the answer comes. The grant precedes onResult, whose receivers may rely on it.
    const auto onPurchased = [item, onResult] {
        Find<PlayerCurrency>()->Decrease(item->Price, item->CurrencyType, false);
        ObtainableHelper::ObtainFrom(RewardRoad::CurrencyPurchase, *item);
        onResult(PurchaseResult::Success, item);
    };
    const auto onFailed = [item, onResult](const BackendError& error) {
        BackendAPI::SendEvent("item_purchase_failed", item->GetName() + "|" + GetErrorName(error.Error));
        onResult(GetResult(error.Error), item);
    };
    // The price and currency shown to the player are sent along, and a WrongPrice answer comes
    // back as FailWrongPrice.
    Find<BackendAPI>()->PurchaseItem(item->GetCatalogId(), item->Price, item->CurrencyType, {this, onPurchased},
                                     {this, onFailed});
}
