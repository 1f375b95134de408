/*
 * Plays the part of a store with a dialog: it looks the product up, asks the player, and on
 * acceptance has the backend redeem it. A purchase ends in `onFailed` if the product is unknown,
 * the player declines or the backend refuses, and in `onCompleted` only after the backend has
 * answered.
 */
#include "session/standins/StandInPurchases.h"

#include "contract/BackendFunctions.h"
#include "engine/core/Log.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/services/ServiceSettings.h"

#include <nlohmann/json.hpp>

namespace {

constexpr double kCentsPerDollar = 100;

/// The catalog prices most products; the settings list those that are no catalog item.
std::optional<StoreProduct> FindProduct(std::string_view productId) {
    const CatalogItem* item = Find<BackendAuthentication>()->FindCatalogItem(productId);
    // Catalog prices are whole cents, so 499 becomes 4.99. An item without a real-money price
    // falls through to the settings, whose prices are used as they are.
    if (item && item->VirtualCurrencyPrices.contains(kRealMoneyCode)) {
        const Obtainable goods = Find<ObtainableItems>()->GetRealItem(item->ItemId);
        return StoreProduct{item->ItemId, goods ? goods->GetName() : item->DisplayName, ProductType::Consumable,
                            item->VirtualCurrencyPrices.at(kRealMoneyCode) / kCentsPerDollar, "USD"};
    }
    const std::vector<StoreProduct>& products = ServiceSettings::Get().Products;
    const auto found = std::ranges::find(products, productId, &StoreProduct::ProductId);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

} // namespace

bool StandInPurchases::IsReady() const {
    return Find<BackendAuthentication>()->IsOK();
}

std::string StandInPurchases::GetLocalizedPriceString(std::string_view productId) const {
    const std::optional<StoreProduct> product = FindProduct(productId);
    return product ? fmt::format("${:.2f}", product->LocalizedPrice) : "";
}

void StandInPurchases::Purchase(const std::string& productId, Callback<const StoreProduct&> onCompleted,
                                Callback<> onFailed) {
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (!product) {
        Log::Error("[StandInPurchases] \"{}\" has no real-money price", productId);
        onFailed();
        return;
    }
    // A dialog that is already open keeps the product and price it was asking about; `Ask` then
    // declines the new purchase, which ends in `onFailed`.
    if (!m_Dialog.IsVisible())
        m_Dialog.Set({{"product", product->Title}, {"price", GetLocalizedPriceString(productId)}});
    Ask({this, [=, this](bool isAccepted) { isAccepted ? Redeem(*product, onCompleted, onFailed) : onFailed(); }});
}

// The callbacks capture by value, since `product` refers to a copy held by the dialog's answer,
// which may be gone when the backend replies.
void StandInPurchases::Redeem(const StoreProduct& product, Callback<const StoreProduct&> onCompleted,
                              Callback<> onFailed) {
    Find<BackendAPI>()->CallQuietly(BackendOperations::RedeemProduct, {{"ProductId", product.ProductId}},
                                    {this, [=] { onCompleted(product); }},
                                    {this, [=](const BackendError& error) {
                                         Log::Warning("[StandInPurchases] {}", error.GenerateErrorReport());
                                         onFailed();
                                     }});
}
