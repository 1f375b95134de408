#include "contract/StoreData.h"
#include "server/frame/Context.h"
#include "server/rewards/ObtainableTable.h"

namespace server {
namespace {

StoreData ReadShop(const Content& content, const std::string& file) {
    StoreData shop;
    // The rewards' table is read first, so that a name below that it lacks is told with the shop's file.
    const ObtainableTable& rewards = content.Get<ObtainableTable>();
    for (const Json& name : content.File(file)) {
        const LootTableItem product = rewards.GetRow(name);
        shop.Items.push_back({product.Id, product.IsWearable});
    }
    return shop;
}

void Define(Registry& registry) {
    registry.TitleData(GameStatics::KEY_SHOP, ReadShop(registry.GetContent(), "liveops/store.json"));
    registry.TitleData(GameStatics::KEY_SHOP_PVP, ReadShop(registry.GetContent(), "multiplayer/shop.json"));
}

const Topic ShopsTopic("shops", Define);

} // namespace
} // namespace server
