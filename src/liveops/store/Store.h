#pragma once

#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/StoreItemsData.h"
#include "rewards/obtainables/ObtainableItem.h"

struct CombinedInfo;

/// What the store sells, and its purchases in any currency, from the request to the grant.
class Store : public Component {
public:
    /// Once for each attempt of the store's screen. A payment that fails or is cancelled is a `FailOther`.
    Event<PurchaseResult, const Obtainable&> OnStoreItemPurchased;

    /// Where a purchase was asked for: only the store's screen raises `OnStoreItemPurchased`.
    enum class Origin { StoreScreen, Elsewhere };

    /// In the order on show, what is sold out included.
    Obtainables GetItems(StoreCategory category) const;
    Obtainables GetAvailableItems(StoreCategory category, CurrencyType currency) const;
    /// Null when the window is empty.
    Obtainable GetDisplayItem(int windowId) const;

    void TryPurchaseItem(const Obtainable& item, Origin origin, Callback<PurchaseResult> onResult = {});
    /// Follows the grant of anything bought for real money.
    static void ReportPurchase(const StoreProduct& product);
    /// The player event that records a completed real-money purchase.
    static void RecordPurchase(const StoreProduct& product);

private:
    void OnCreate() override;
    void LoadItems(const CombinedInfo& info);

    std::vector<StoreItemDataHolder> m_Items;
};
