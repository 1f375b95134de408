/*
 * Takes the price table from the title data at login and derives both the upgrade price and the
 * dismantling reward from it.
 */
#include "items/upgrades/ItemUpgradePrices.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "items/model/WearableItemData.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/ServerConfigurations.h"

void ItemUpgradePrices::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &ItemUpgradePrices::OnAuthenticated);
}

void ItemUpgradePrices::OnAuthenticated(const CombinedInfo& info) {
    const std::optional<ItemUpgradePricesData> table =
        ParseRecord<ItemUpgradePricesData>(info.FindTitleData(GameStatics::KEY_ITEM_UPGRADE_PRICES).value_or(""));
    if (!table)
        Log::Warning("[ItemUpgradePrices] The title data holds no item upgrade prices");
    // A table that can't be read is replaced by an empty one, so prices from an earlier login
    // don't stay.
    m_Table = table.value_or(ItemUpgradePricesData());
}

ItemCraftPrice ItemUpgradePrices::GetCraftPrice(const WearableItemData& item) const {
    return ItemPrices::GetRarityStep(m_Table, item.Rarity, ConvertToDataHolder(item.Item->Stats.Increase));
}

std::vector<OrePrice> ItemUpgradePrices::GetDismantleReward(const WearableItemData& item) const {
    // The reward is a cut of what the item's next step would cost, scaled by the server's
    // DismantleResources. Only the ore part is returned, so currencies in the price are not given
    // back.
    return ItemPrices::CutPrice(GetCraftPrice(item), Find<ServerConfigurations>()->Config.DismantleResources).OrePrices;
}
