#pragma once

#include "contract/StoreData.h"
#include "engine/scene/Component.h"
#include "liveops/store/ItemPurchaser.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;

/// What the arena sells, as the title data "shop_pvp" lists it.
class PvpShop : public Component {
public:
    Event<PurchaseResult, const Obtainable&> OnItemPurchased;

    Obtainables GetItems() const;
    /// Buys through the one purchase entry, and raises the result.
    void TryPurchaseItem(const Obtainable& item);

private:
    void OnCreate() override;
    void LoadItems(const CombinedInfo& info);

    StoreData m_StoreData;
};
