/*
 * Keeps the product list from the login payload and runs purchases through to their grant. The
 * list holds catalog records, which are turned into items at each query. A purchase goes to
 * ItemPurchaser, and its possible endings meet in one closure that records, announces and reports
 * the result. Sold-out state lives in StoreItemsData, which this code updates and reads.
 */
#include "liveops/store/Store.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "contract/StoreData.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/services/CustomAnalytics.h"

void Store::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Store::LoadItems);
}

void Store::LoadItems(const CombinedInfo& info) {
    // When parsing gives no record, a default StoreData takes its place, so products from an
    // earlier payload are not kept.
    m_Items =
        ParseRecord<StoreData>(info.FindTitleData(GameStatics::KEY_SHOP).value_or("")).value_or(StoreData{}).Items;
}

Obtainables Store::GetItems(StoreCategory category) const {
    Obtainables items = Find<ObtainableItems>()->GetItems(m_Items);
    std::erase_if(items, [category](const Obtainable& item) { return item->Category != category; });
    return items;
}

// Narrower than GetItems: products in another currency and those sold out are dropped, and the
// rest keep their order.
Obtainables Store::GetAvailableItems(StoreCategory category, CurrencyType currency) const {
    Obtainables items = GetItems(category);
    std::erase_if(items, [currency](const Obtainable& item) {
        return item->CurrencyType != currency || Find<StoreItemsData>()->IsSoldOut(*item);
    });
    return items;
}

Obtainable Store::GetDisplayItem(int windowId) const {
    for (const auto& [key, window] : Find<StoreItemsData>()->DisplayItemsMap) {
        // The first entry with this window number wins, should two share it.
        if (window == windowId)
            return Find<ObtainableItems>()->GetItem(key);
    }
    return nullptr;
}

void Store::TryPurchaseItem(const Obtainable& item, Origin origin, Callback<PurchaseResult> onResult) {
    // Common end of each path, success or refusal. Capturing by copy keeps the item and callback
    // alive until a late answer arrives.
    const auto finish = [this, item, origin, onResult](PurchaseResult result) {
        // Must come before the event: the store's screen redraws on it and asks IsSoldOut, which
        // reads BoughtItems. A single-purchase item with Id 7 is thus already sold out when its
        // card is drawn again.
        if (result == PurchaseResult::Success && item->IsSinglePurchase)
            Find<StoreItemsData>()->BoughtItems.push_back(item->Id);
        if (origin == Origin::StoreScreen)
            OnStoreItemPurchased.Raise(result, item);
        onResult(result);
    };
    // ItemPurchaser does not grant what was paid for with money, so it is granted here, before the
    // result is told and the purchase is reported.
    const auto onPaid = [item, finish](const StoreProduct& product) {
        ObtainableHelper::ObtainFrom(RewardRoad::MoneyPurchase, *item);
        finish(PurchaseResult::Success);
        ReportPurchase(product);
    };
    // A refused or cancelled payment is told as FailOther: told nothing, the screen that asked would keep its
    // processing panel up over the store for good.
    Find<ItemPurchaser>()->TryPurchaseItem(
        item, {this, [finish](PurchaseResult result, const Obtainable&) { finish(result); }}, {this, onPaid},
        {this, [finish] { finish(PurchaseResult::FailOther); }});
}

void Store::ReportPurchase(const StoreProduct& product) {
    CustomAnalytics::DispatchToPurchaseAnalytics(product);
    RecordPurchase(product);
}

void Store::RecordPurchase(const StoreProduct& product) {
    BackendAPI::SendEvent("product_purchased", product.ProductId);
}
