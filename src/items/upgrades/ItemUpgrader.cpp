#include "items/upgrades/ItemUpgrader.h"

#include "items/inventory/Inventory.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/store/ItemPurchaser.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"

namespace {

bool CanPay(const ItemCraftPrice& price) {
    return Find<Ores>()->HasEnoughOres(price.OrePrices) &&
           Find<PlayerCurrency>()->HasEnoughCurrency(price.CurrencyPrices);
}

} // namespace

Routine UpgraderBase::Upgrade(OwnedItem item, std::function<void()> pay, ResultCallback onResult) {
    const WearableItemData before = *item;
    // An item that was only just found gets its instance id from one of these requests.
    co_await Find<BackendAPI>()->RequestsFinished();
    // The same step was asked for twice while the first was in flight: sending it again would have the server take
    // the next step's price, which the player was never shown, while the local balances lose the old one.
    if (item->Rarity != before.Rarity || item->Tier != before.Tier) {
        onResult(PurchaseResult::FailOther, item);
        co_return;
    }
    const auto finish = [item, pay, onResult](bool success) {
        if (success)
            pay();
        onResult(success ? PurchaseResult::Success : PurchaseResult::FailNoCurrency, item);
    };
    Find<Inventory>()->UpgradeItem(*item, {this, finish});
}

bool ItemUpgrader::CanAfford(const WearableItemData& item) {
    if (item.IsTierUpgradeNext())
        return Find<TierUpgradeKits>()->CurrentKits() >= TierItemUpgrader::UpgradePrice;
    return CanPay(Find<ItemUpgradePrices>()->GetCraftPrice(item));
}

void ItemUpgrader::TryUpgradeItem(OwnedItem item, ItemCraftPrice upgradePrice, ResultCallback resultCallback) {
    if (!CanPay(upgradePrice)) {
        resultCallback(PurchaseResult::FailNoCurrency, item);
        return;
    }
    const auto pay = [price = std::move(upgradePrice)] {
        for (const CurrencyPrice& row : price.CurrencyPrices)
            Find<PlayerCurrency>()->Decrease(row.Amount, row.Type, false);
        Find<Ores>()->SubtractOresLocal(price.OrePrices);
    };
    Start(Upgrade(std::move(item), pay, std::move(resultCallback)));
}

void TierItemUpgrader::TryUpgradeItem(OwnedItem item, ResultCallback resultCallback) {
    if (Find<TierUpgradeKits>()->CurrentKits() <= 0) {
        resultCallback(PurchaseResult::FailNoCurrency, item);
        return;
    }
    // The server has taken the kit.
    Start(Upgrade(
        std::move(item), [] { Find<TierUpgradeKits>()->SubtractKits(UpgradePrice, false); },
        std::move(resultCallback)));
}
