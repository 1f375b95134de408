/*
 * Keeps the player's orb recipes and crafts them for ores. UnlockOrbs adds recipes to the record
 * under KEY_ORBS, and CraftOrb marks one of them as crafted after taking its price, so a recipe
 * must be unlocked before it can be crafted. Both check ids against the same price table, which
 * the game also receives as title data.
 */
#include "server/functions/Materials.h"

#include <algorithm>

namespace server {
namespace {

constexpr const char* kPricesFile = "items/orb-prices.json";

/// The price table, converted once rather than at every call.
struct CraftPrices : OrbCraftPrices {
    explicit CraftPrices(const Content& content) : OrbCraftPrices(content.File(kPricesFile).get<OrbCraftPrices>()) {
        // A price below 0 would pay the player for crafting.
        content.RequireCounts(kPricesFile, "Amount");
    }
};

Json UnlockOrbs(Context& call) {
    const Player& player = call.Caller();
    const OrbCraftPrices& prices = call.GetContent().Get<CraftPrices>();
    // Apart from paying for it, only an older record can show that an orb is crafted.
    const auto craftedBefore = GameStatics::ParseIds(player.UserData().Get(GameStatics::KEY_UNLOCKED_PASSIVES));
    auto orbs = ReadRecord<OrbsData>(player, GameStatics::KEY_ORBS);
    for (const Arguments& row : call.Args().Record("orbsData").Records("Data")) {
        const int id = row.Int("Id", 0, kMaxInt);
        // One unknown id refuses the call before SetJson, so no part of the list is stored.
        Require(prices.Find(id), BackendErrorCode::ItemNotFound, "There is no such recipe");
        // The count sees rows added by this loop too, so an id sent twice is stored once. A recipe
        // already in the record keeps its state.
        if (std::ranges::count(orbs.Data, id, &OrbDataItem::Id) == 0)
            orbs.Data.push_back({id, row.Bool("IsCrafted") && std::ranges::count(craftedBefore, id) > 0});
    }
    player.ReadOnlyData().SetJson(GameStatics::KEY_ORBS, orbs);
    return Success();
}

Json CraftOrb(Context& call) {
    const Player& player = call.Caller();
    const int id = call.Args().Int("orbId", kMinInt, kMaxInt);
    const OrbCraftPrices& prices = call.GetContent().Get<CraftPrices>();
    const OrbCraftPrice* price = prices.Find(id);
    auto orbs = ReadRecord<OrbsData>(player, GameStatics::KEY_ORBS);
    // This points into the local copy, so marking it below changes what SetJson saves. Nothing may
    // be added to orbs.Data in between.
    const auto recipe = std::ranges::find(orbs.Data, id, &OrbDataItem::Id);
    // The null and end checks must come first, as the later conditions read through both. A
    // crafted orb stops here, so a repeated call does not pay twice.
    if (!price || recipe == orbs.Data.end() || recipe->IsCrafted || !HasOres(player, price->Prices))
        return Success(false);

    SpendOres(call, player, price->Prices);
    recipe->IsCrafted = true;
    player.ReadOnlyData().SetJson(GameStatics::KEY_ORBS, orbs);
    return Success();
}

void Define(Registry& registry) {
    // Builds the table now, so that a bad price file shows up at definition and not at a player's
    // first call.
    registry.GetContent().Get<CraftPrices>();
    registry.TitleData(GameStatics::KEY_ORB_CRAFT_PRICES, registry.GetContent().File(kPricesFile));
    registry.ServerFunction(BackendFunctions::UnlockOrbs, UnlockOrbs);
    registry.ServerFunction(BackendFunctions::CraftOrb, CraftOrb);
}

const Topic OrbCraftingTopic("orb-crafting", Define);

} // namespace
} // namespace server
