/*
 * Raises an owned wearable by one rarity or one tier, for a price. Both upgrades find the item,
 * compare the step stored on it with the one that the call names, take the payment and then store
 * the next step in the item's custom data. A condition that does not hold answers with a failure
 * before anything is spent. Rarity costs currencies and ores; a tier costs kits and is open only
 * to items that have reached Heroic.
 */
#include "server/functions/GrowingKinds.h"
#include "server/functions/Materials.h"

#include <algorithm>

namespace server {
namespace {

constexpr const char* kPricesFile = "items/upgrade-prices.json";
constexpr int kHeroic = static_cast<int>(Rarity::Heroic);

// An item that stores no rarity of its own has that of its kind, and its first upgrade counts from
// there.
int GetRarity(const OwnedKind& item) {
    return item.Instance.GetInt(GameStatics::KEY_ITEM_RARITY, static_cast<int>(item.Kind.Base.Rarity));
}

// Checks the whole price before taking any part of it, so a player who lacks only the ores keeps
// the currencies too.
bool TryPay(Context& call, const ItemCraftPrice& price) {
    const Player& player = call.Caller();
    CurrencyMap totals;
    // Rows of one currency are added up first: two rows of 60 need 120, while a balance of 100
    // would pass a check of each row alone.
    for (const CurrencyPrice& row : price.CurrencyPrices)
        totals[GetCurrencyCode(row.Type)] += row.Amount;
    const bool hasCurrencies = std::ranges::all_of(
        totals, [&](const auto& total) { return player.Currencies().Get(total.first) >= total.second; });
    if (!hasCurrencies || !HasOres(player, price.OrePrices))
        return false;

    for (const auto& [code, amount] : totals)
        player.Currencies().Subtract(code, amount);
    SpendOres(call, player, price.OrePrices);
    return true;
}

// Both upgrades name the step that the game means to take, so that asking twice never takes two.

Json UpgradeItem(Context& call) {
    const int rarity = call.Args().Int("rarity", 0, kHeroic);
    const auto item = FindOwnedKind(call, kWearables);
    // If a call for rarity 1 is repeated, the first stores 2 and the second finds 2 instead of 1
    // and pays nothing. Heroic has no next step, so it is turned away before a price is looked up.
    if (!item || GetRarity(*item) != rarity || rarity == kHeroic)
        return Success(false);
    const auto price = ItemPrices::GetRarityStep(call.GetContent().File(kPricesFile), static_cast<Rarity>(rarity),
                                                 item->Kind.Increase);
    if (!TryPay(call, price))
        return Success(false);
    call.Caller().Inventory().SetCustomData(item->Instance.ItemInstanceId, GameStatics::KEY_ITEM_RARITY,
                                            std::to_string(rarity + 1));
    return Success();
}

Json UpgradeItemTier(Context& call) {
    const Player& player = call.Caller();
    const int tier = call.Args().Int("currentTier", 0, kMaxInt);
    const auto item = FindOwnedKind(call, kWearables);
    // An item with no stored tier stands at the base tier. The kits are counted here because the
    // step below takes them without asking again.
    if (!item || item->Kind.Base.TierSet == TierSet::None || GetRarity(*item) < kHeroic ||
        item->Instance.GetInt(GameStatics::KEY_ITEM_TIER, ItemPrices::kBaseTier) != tier ||
        tier >= ItemPrices::kMaxTier ||
        player.ReadOnlyData().GetInt(GameStatics::KEY_UPGRADE_KITS) < ItemPrices::kKitsPerTier)
        return Success(false);
    AddKits(player, -ItemPrices::kKitsPerTier);
    player.Inventory().SetCustomData(item->Instance.ItemInstanceId, GameStatics::KEY_ITEM_TIER,
                                     std::to_string(tier + 1));
    return Success();
}

void Define(Registry& registry) {
    for (const std::string& file : registry.GetContent().List("items/wearables"))
        kWearables.List(registry, file);
    // A price below 0 would pay the player for an upgrade.
    registry.GetContent().RequireCounts(kPricesFile, "Amount");
    registry.TitleData(GameStatics::KEY_ITEM_UPGRADE_PRICES, registry.GetContent().File(kPricesFile));
    for (const char* key : {GameStatics::KEY_EQUIPMENT, GameStatics::KEY_ITEM_ORBS, GameStatics::KEY_INV_SLOT_ADDS})
        registry.WritableReadOnlyData(key);
    registry.ServerFunction(BackendFunctions::UpgradeItem, UpgradeItem);
    registry.ServerFunction(BackendFunctions::UpgradeItemTier, UpgradeItemTier);
}

const Topic WearablesTopic("wearables", Define);

} // namespace
} // namespace server
