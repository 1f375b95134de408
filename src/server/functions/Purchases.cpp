#include "contract/CurrencyType.h"
#include "server/frame/Context.h"

namespace server {
namespace {

bool IsSinglePurchase(const CatalogItem& item) {
    // Parsing without exceptions turns malformed text into a discarded value, which contains
    // nothing, so such an item counts as repeatable. So does one whose flag is missing or anything
    // but true.
    const Json customData = Json::parse(item.CustomData, nullptr, false);
    const Json::json_pointer flag("/Data/0/SinglePurchase");
    return customData.contains(flag) && customData.at(flag) == true;
}

/// The game saves what it has bought, apart from what the topics' hooks credit here.
void Complete(Context& call, const Purchase& purchase) {
    // The instance is what shows the offer as sold out at the next login.
    if (purchase.Item && IsSinglePurchase(*purchase.Item)) {
        ItemBag inventory = call.Caller().Inventory();
        Require(!inventory.FindKind(purchase.ItemId), BackendErrorCode::AlreadyExists, "You have already bought that");
        inventory.Grant(purchase.ItemId);
    }
    // Item can be null here, for a redeemed product that has no catalog entry, so a hook must
    // check it or use ItemId alone.
    for (const PurchaseHook& hook : call.GetDefinitions().PurchaseHooks) {
        hook(call, purchase);
    }
}

Json PurchaseItem(Context& call) {
    const CatalogItem* item = call.FindCatalogItem(call.Args().Text("ItemId"));
    Require(item != nullptr, BackendErrorCode::ItemNotFound, "That item is not for sale");

    const std::string currency = call.Args().Text("VirtualCurrency");
    const auto price = item->VirtualCurrencyPrices.find(currency);
    // The price the player saw must equal the catalog's: with 80 sent for an item that costs 100,
    // the call ends before anything is spent. The real money code is refused too, as it is no
    // balance to spend from.
    Require(currency != kRealMoneyCode && price != item->VirtualCurrencyPrices.end() &&
                price->second == call.Args().Int("Price", 0, kMaxInt),
            BackendErrorCode::WrongPrice, "The price has changed");
    Require(call.Caller().Currencies().TrySpend(currency, price->second), BackendErrorCode::InsufficientFunds,
            "You cannot afford that");
    Complete(call, {item->ItemId, item, false});
    return Success();
}

Json RedeemProduct(Context& call) {
    Require(call.GetSettings().AllowStandIns, BackendErrorCode::NotAllowed, "This server does not offer purchases");
    const std::string productId = call.Args().Text("ProductId");
    const CatalogItem* item = call.FindCatalogItem(productId);
    // A product without a catalog entry or without prices may pass. One priced only in virtual
    // currency may not, as that would go around PurchaseItem.
    Require(!item || item->VirtualCurrencyPrices.empty() || item->VirtualCurrencyPrices.contains(kRealMoneyCode),
            BackendErrorCode::WrongPrice, "That item is not sold for money");
    Complete(call, {productId, item, true});
    return Success();
}

void Define(Registry& registry) {
    registry.Function(BackendOperations::PurchaseItem, PurchaseItem);
    registry.Function(BackendOperations::RedeemProduct, RedeemProduct);
}

const Topic PurchasesTopic("purchases", Define);

} // namespace
} // namespace server
