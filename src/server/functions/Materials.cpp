/*
 * Keeps a player's ores, upgrade kits and pet shards in their read-only data. Ores and shards are
 * lists of rows in one record each: a change reads the whole record, finds or adds the row, sums
 * into it and writes the record back. Kits are a plain integer. Spending is adding a negative
 * amount, so both directions share one path.
 */
#include "server/functions/Materials.h"

#include <algorithm>

namespace server {
namespace {

/// The row of `rows` whose `field` is `key`, which is added when there is none.
template <typename Row, typename Key>
Row& RowOf(std::vector<Row>& rows, Key Row::*field, Key key) {
    // The reference points into the vector, so it must be used before another row is added, which
    // may move the elements.
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? rows.emplace_back(Row{key, 0}) : *found;
}

bool IsOre(const Content& content, int oreId) {
    return std::ranges::any_of(content.File("items/ores.json"), [&](const Json& ore) { return ore.at("Id") == oreId; });
}

Json AddOres(Context& call) {
    const Player& player = call.Caller();
    // An older record is carried over only once.
    if (call.Args().Bool("initial") && player.ReadOnlyData().Find(GameStatics::KEY_ORES))
        return Success(false);
    for (const Arguments& row : call.Args().Record("ores").Records("Data"))
        AddOre(call, player, row.Int("Id", 0, kMaxInt), row.Int("Value", 0, kMaxInt));
    return Success();
}

Json UpdateKits(Context& call) {
    const int amount = call.Args().Int("amount", 0, kMaxInt);
    // The amount is at least 0, so its negation cannot overflow.
    AddKits(call.Caller(), call.Args().Bool("add") ? amount : -amount);
    return Success();
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::AddOres, AddOres);
    registry.ServerFunction(BackendFunctions::UpdateKits, UpdateKits);
}

const Topic MaterialsTopic("materials", Define);

} // namespace

void AddOre(Context& call, const Player& player, int oreId, int amount) {
    // This comes before the record is read, so an unknown id never gets a row.
    Require(IsOre(call.GetContent(), oreId), BackendErrorCode::ItemNotFound, "There is no such ore");
    auto ores = ReadRecord<OresData>(player, GameStatics::KEY_ORES);
    int& owned = RowOf(ores.Data, &OreDataItem::Id, oreId).Value;
    // The sum goes through CheckedSum because plain integer addition could overflow.
    owned = CheckedSum(owned, amount);
    player.ReadOnlyData().SetJson(GameStatics::KEY_ORES, ores);
}

bool HasOres(const Player& player, const std::vector<OrePrice>& price) {
    auto ores = ReadRecord<OresData>(player, GameStatics::KEY_ORES);
    // Rows for the same ore are summed first: prices of 3 and 4 for one ore need 7 owned, though 5
    // would cover either alone. RowOf may add empty rows here, but only to this local copy, which
    // is not stored.
    return std::ranges::all_of(ItemPrices::SumPerOre(price), [&](const OrePrice& row) {
        return RowOf(ores.Data, &OreDataItem::Id, row.Id).Value >= row.Amount;
    });
}

void SpendOres(Context& call, const Player& player, const std::vector<OrePrice>& price) {
    // The price needs no summing here, since each AddOre starts from the record that the one
    // before it stored.
    for (const OrePrice& row : price)
        AddOre(call, player, row.Id, -row.Amount);
}

void AddKits(const Player& player, int change) {
    player.ReadOnlyData().AddInt(GameStatics::KEY_UPGRADE_KITS, change);
}

int GetPetShards(const Player& player, Rarity rarity) {
    auto shards = ReadRecord<PetShardsData>(player, GameStatics::KEY_PET_SHARDS);
    // A rarity without a row gives 0, and the row added for it is dropped with the local record.
    return RowOf(shards.Data, &PetShard::Rarity, rarity).Value;
}

void AddPetShards(const Player& player, Rarity rarity, int change) {
    auto shards = ReadRecord<PetShardsData>(player, GameStatics::KEY_PET_SHARDS);
    int& owned = RowOf(shards.Data, &PetShard::Rarity, rarity).Value;
    // The change may be negative, which is how shards are spent.
    owned = CheckedSum(owned, change);
    player.ReadOnlyData().SetJson(GameStatics::KEY_PET_SHARDS, shards);
}

} // namespace server
