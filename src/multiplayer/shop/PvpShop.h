#pragma once

#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/StoreItemsData.h"

struct CombinedInfo;

/// What the arena sells, as the title data "shop_pvp" lists it.
class PvpShop : public Component {
public:
    Event<PurchaseResult, const Obtainable&> OnItemPurchased;

    Obtainables GetItems() const;
    void TryPurchaseItem(const Obtainable& item);

private:
    void OnCreate() override;
    void LoadItems(const CombinedInfo& info);

    std::vector<StoreItemDataHolder> m_Items;
};
