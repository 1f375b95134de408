#include "items/upgrades/ItemUpgrader.h"

#include "items/inventory/Inventory.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/store/ItemPurchaser.h"
#include "multiplayer/feed/EventFeed.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"

namespace {

bool CanPay(const ItemCraftPrice& price) {
    return Find<Ores>()->HasEnoughOres(price.OrePrices) &&
           Find<PlayerCurrency>()->HasEnoughCurrency(price.CurrencyPrices);
}

} // namespace

Routine UpgraderBase::Upgrade(OwnedItem item, std::function<void()> pay, Callback<PurchaseResult> onResult) {
    const WearableItemData before = *item;
    // An item that was only just found gets its instance id from one of these requests.
    co_await Find<BackendAPI>()->RequestsFinished();
    // The same step was asked for twice, and the next one has a price that the player has not seen.
    if (item->Rarity != before.Rarity || item->Tier != before.Tier) {
        onResult(PurchaseResult::FailOther);
        co_return;
    }
    const auto finish = [item, before, pay, onResult](bool success) {
        if (success) {
            pay();
            EventFeed::Announce(" upgraded item ", item->Item->Name, item->Rarity,
                                before.IsTierUpgradeNext() ? " to tier " + std::to_string(item->Tier) : "");
        }
        onResult(success ? PurchaseResult::Success : PurchaseResult::FailNoCurrency);
    };
    Find<Inventory>()->UpgradeItem(*item, {this, finish});
}

bool ItemUpgrader::CanAfford(const WearableItemData& item) {
    if (item.IsTierUpgradeNext())
        return Find<TierUpgradeKits>()->CurrentKits() >= TierItemUpgrader::UpgradePrice;
    return CanPay(Find<ItemUpgradePrices>()->GetCraftPrice(item));
}

void ItemUpgrader::TryUpgradeItem(OwnedItem item, ItemCraftPrice upgradePrice, Callback<PurchaseResult> onResult) {
    if (!CanPay(upgradePrice)) {
        onResult(PurchaseResult::FailNoCurrency);
        return;
    }
    const auto pay = [price = std::move(upgradePrice)] {
        for (const CurrencyPrice& row : price.CurrencyPrices)
            Find<PlayerCurrency>()->Decrease(row.Amount, row.Type, false);
        Find<Ores>()->SubtractOresLocal(price.OrePrices);
    };
    Start(Upgrade(std::move(item), pay, std::move(onResult)));
}

void TierItemUpgrader::TryUpgradeItem(OwnedItem item, Callback<PurchaseResult> onResult) {
    if (Find<TierUpgradeKits>()->CurrentKits() < UpgradePrice) {
        onResult(PurchaseResult::FailNoCurrency);
        return;
    }
    Start(Upgrade(
        std::move(item), [] { Find<TierUpgradeKits>()->SubtractKitsLocal(UpgradePrice); }, std::move(onResult)));
}
