#include "items/upgrades/ItemUpgrader.h"

#include "items/inventory/Inventory.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "multiplayer/feed/EventFeed.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"

bool ItemUpgrader::CanAfford(const WearableItemData& item) const {
    if (item.IsTierUpgradeNext())
        return Find<TierUpgradeKits>()->CurrentKits() >= ItemPrices::kKitsPerTier;
    const ItemCraftPrice price = Find<ItemUpgradePrices>()->GetCraftPrice(item);
    return Find<Ores>()->HasEnoughOres(price.OrePrices) &&
           Find<PlayerCurrency>()->HasEnoughCurrency(price.CurrencyPrices);
}

void ItemUpgrader::TryUpgradeItem(OwnedItem item, Callback<UpgradeResult> onResult) {
    if (CanAfford(*item))
        Start(Upgrade(std::move(item), std::move(onResult)));
    else
        onResult(UpgradeResult::NotEnoughMaterials);
}

Routine ItemUpgrader::Upgrade(OwnedItem item, Callback<UpgradeResult> onResult) {
    const WearableItemData before = *item;
    // An item that was only just found gets its instance id from one of these requests.
    co_await Find<BackendAPI>()->RequestsFinished();
    // The same step was asked for twice, and the next one has a price that the player has not seen.
    if (item->Rarity != before.Rarity || item->Tier != before.Tier) {
        onResult(UpgradeResult::Failed);
        co_return;
    }
    const auto finish = [this, item, before, onResult](bool success) {
        if (success) {
            Pay(before);
            EventFeed::Announce(" upgraded item ", item->Item->Name, item->Rarity,
                                before.IsTierUpgradeNext() ? " to tier " + std::to_string(item->Tier) : "");
        }
        onResult(success ? UpgradeResult::Success : UpgradeResult::NotEnoughMaterials);
    };
    Find<Inventory>()->UpgradeItem(*item, {this, finish});
}

void ItemUpgrader::Pay(const WearableItemData& before) {
    if (before.IsTierUpgradeNext()) {
        Find<TierUpgradeKits>()->SubtractKitsLocal(ItemPrices::kKitsPerTier);
        return;
    }
    const ItemCraftPrice price = Find<ItemUpgradePrices>()->GetCraftPrice(before);
    for (const CurrencyPrice& row : price.CurrencyPrices)
        Find<PlayerCurrency>()->Decrease(row.Amount, row.Type, false);
    Find<Ores>()->SubtractOresLocal(price.OrePrices);
}
