/*
 * Turns an owned item into ores, granting them before the item is removed.
 */
#include "items/dismantle/ItemDismantler.h"

#include "items/inventory/Inventory.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ResourceItems.h"

Obtainables ItemDismantler::Dismantle(const WearableItemData& item) {
    const Ref<Inventory> inventory = Find<Inventory>();
    // The reward is worked out from the inventory's own record rather than from the item passed
    // in, which may be out of date.
    const OwnedItem owned = inventory->GetItemData(*item.Item);
    if (!owned)
        return {};
    Obtainables rewards;
    for (const OrePrice& row : Find<ItemUpgradePrices>()->GetDismantleReward(*owned))
        rewards.push_back(ObtainableOreItem::Make(row.Id, row.Amount));
    ObtainableHelper::ObtainItems(rewards);
    inventory->RemoveItem(*owned->Item);
    return rewards;
}
