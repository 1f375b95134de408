/*
 * Resolves the names in the shop file once, at definition, and publishes their ids and wearable
 * flags as title data.
 */
#include "server/rewards/ObtainableTable.h"

namespace server {
namespace {

void Define(Registry& registry) {
    const Content& content = registry.GetContent();
    Json items = Json::array();
    for (const Json& name : content.File("multiplayer/shop.json")) {
        // The table supplies the id, so the shop file holds names only.
        const LootTableItem product = content.Get<ObtainableTable>().GetRow(name);
        items.push_back({{"Id", product.Id}, {"IsWearable", product.IsWearable}});
    }
    registry.TitleData(GameStatics::KEY_SHOP_PVP, {{"Items", items}});
}

const Topic PvpShopTopic("pvp-shop", Define);

} // namespace
} // namespace server
