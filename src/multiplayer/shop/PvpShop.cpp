/*
 * Takes the arena's listing from the login payload, resolves it into items on request, and passes
 * the purchaser's answer on through OnItemPurchased.
 */
#include "multiplayer/shop/PvpShop.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/login/BackendAuthentication.h"

void PvpShop::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &PvpShop::LoadItems);
}

void PvpShop::LoadItems(const CombinedInfo& info) {
    const std::string listing = info.FindTitleData(GameStatics::KEY_SHOP_PVP).value_or("");
    // A listing that does not parse leaves a default StoreData, not the wares of an earlier
    // payload.
    m_StoreData = ParseRecord<StoreData>(listing).value_or(StoreData{});
}

Obtainables PvpShop::GetItems() const {
    return Find<ObtainableItems>()->GetItems(m_StoreData.Items);
}

void PvpShop::TryPurchaseItem(const Obtainable& item) {
    Find<ItemPurchaser>()->TryPurchaseItem(item, {this, [this](PurchaseResult result, const Obtainable& bought) {
                                                      OnItemPurchased.Raise(result, bought);
                                                  }});
}
