#include "multiplayer/shop/PvpShop.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/login/BackendAuthentication.h"

void PvpShop::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PvpShop::LoadItems);
}

void PvpShop::LoadItems(const CombinedInfo& info) {
    const auto shop = ParseRecord<StoreData>(info.FindTitleData(GameStatics::KEY_SHOP_PVP).value_or(""));
    m_Items = shop.value_or(StoreData{}).Items;
}

Obtainables PvpShop::GetItems() const {
    return Find<ObtainableItems>()->GetItems(m_Items);
}

void PvpShop::TryPurchaseItem(const Obtainable& item) {
    Find<ItemPurchaser>()->TryPurchaseItem(item, {this, [this](PurchaseResult result, const Obtainable& bought) {
                                                      OnItemPurchased.Raise(result, bought);
                                                  }});
}
