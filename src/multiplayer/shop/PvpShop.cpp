#include "multiplayer/shop/PvpShop.h"

#include "contract/GameStatics.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

void PvpShop::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &PvpShop::LoadItems);
}

void PvpShop::LoadItems(const CombinedInfo& info) {
    m_Items.clear();
    auto shop = nlohmann::json::parse(info.FindTitleData(GameStatics::KEY_SHOP_PVP).value_or("{}"));
    for (const auto& item : shop["Items"])
        m_Items.push_back({item.at("Id"), item.at("IsWearable")});
}

Obtainables PvpShop::GetItems() const {
    return Find<ObtainableItems>()->GetItems(m_Items);
}

void PvpShop::TryPurchaseItem(const Obtainable& item) {
    Find<ItemPurchaser>()->TryPurchaseItem(item, {this, [this](PurchaseResult result, const Obtainable& bought) {
                                                      OnItemPurchased.Raise(result, bought);
                                                  }});
}
