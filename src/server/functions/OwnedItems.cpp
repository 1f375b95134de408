#include "contract/rewards/RewardNames.h"
#include "server/frame/Context.h"

#include <algorithm>

namespace server {
namespace {

/// The game keeps the wearables and companions that it finds. Products of the store come only with their purchase.
Json AddItems(Context& call) {
    GrantedItems granted;
    for (const std::string& itemId : call.Args().Texts("itemIds")) {
        const CatalogItem* kind = call.FindCatalogItem(itemId);
        Require(!kind || kind->ItemClass != RewardNames::CatalogClass, BackendErrorCode::NotAllowed,
                "The store's products come only with their purchase");
        granted.Items.push_back(call.Caller().Inventory().Grant(itemId));
    }
    return granted;
}

// A list that names anything the caller does not own is refused whole.
Json RemoveItems(Context& call) {
    const std::vector<std::string> instanceIds = call.Args().Texts("itemInstanceIds");
    ItemBag inventory = call.Caller().Inventory();
    if (!std::ranges::all_of(instanceIds,
                             [&](const std::string& id) { return inventory.FindInstance(id).has_value(); }))
        return Success(false);
    for (const std::string& instanceId : instanceIds) {
        inventory.Remove(instanceId);
    }
    return Success();
}

Json GetUserInventory(Context& call) {
    const Player& player = call.Caller();
    return InventoryResult{player.Inventory().GetAll(), player.Currencies().GetAll(),
                           player.Currencies().GetRechargeTimes()};
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::AddItems, AddItems);
    registry.ServerFunction(BackendFunctions::RemoveItems, RemoveItems);
    registry.Query(BackendOperations::GetUserInventory, GetUserInventory);
}

const Topic OwnedItemsTopic("owned-items", Define);

} // namespace
} // namespace server
