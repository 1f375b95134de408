#include "server/frame/Context.h"

namespace server {
namespace {

Json AddItems(Context& call) {
    GrantedItems granted;
    for (const std::string& itemId : call.Args().Texts("itemIds")) {
        granted.Items.push_back(call.Caller().Inventory().Grant(itemId));
    }
    return granted;
}

Json RemoveItems(Context& call) {
    for (const std::string& instanceId : call.Args().Texts("itemInstanceIds")) {
        call.Caller().Inventory().Remove(instanceId);
    }
    return Success();
}

Json GetUserInventory(Context& call) {
    const Player& player = call.Caller();
    return InventoryResult{player.Inventory().GetAll(), player.Currencies().GetAll(),
                           player.Currencies().GetRechargeTimes()};
}

void Define(Registry& registry) {
    registry.Function(BackendFunctions::AddItems, AddItems);
    registry.Function(BackendFunctions::RemoveItems, RemoveItems);
    registry.Query(BackendOperations::GetUserInventory, GetUserInventory);
}

const Topic OwnedItemsTopic("owned-items", Define);

} // namespace
} // namespace server
