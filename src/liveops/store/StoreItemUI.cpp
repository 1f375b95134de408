/*
 * Turns an item into the values its sale card displays, and a bundle into tiles for its contents.
 */
#include "liveops/store/StoreItemUI.h"

#include "liveops/store/Checkout.h"
#include "modes/launch/PossibleLootUI.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/tile/LootItemUI.h"

// The caller decides isSoldOut, because it depends on the kind of offer. Callers may set a key
// again on the returned row to replace its value, as the daily video's card does with the price.
ui::Props StoreItemUI::Row(const ObtainableItem& item, bool isSoldOut) {
    return LootItemUI::Row(item)
        .Set("id", item.Id)
        .Set("price", Checkout::GetPriceText(item))
        .Set("priceSprite", CurrencyUIHelper::GetCurrencyIcon(item.CurrencyType))
        .Set("info", item.GetInfoText())
        .Set("premium", item.CurrencyType == CurrencyType::Real)
        .Set("bundle", item.As<ObtainableBundleItem>() != nullptr)
        .Set("soldOut", isSoldOut);
}

std::vector<PossibleLoot> StoreItemUI::GetContents(const ObtainableItem& item) {
    std::vector<PossibleLoot> tiles;
    // A bundle of one thing gets no tiles, just like a plain item; one of three things gets three.
    if (const auto* bundle = item.As<ObtainableBundleItem>(); bundle && bundle->Items.size() > 1) {
        for (const Obtainable& entry : bundle->Items)
            tiles.push_back({entry, {}});
    }
    return tiles;
}
