#include "server/rewards/Stocks.h"

#include "contract/ItemRecords.h"

namespace server {
namespace {

template <typename Record, typename Row, typename Key>
void AddToRow(Player& player, const char* recordKey, Key Row::*keyField, Key key, int amount) {
    auto record = player.ReadOnlyData().GetJson(recordKey).get<Record>();
    auto row = std::ranges::find(record.Data, key, keyField);
    if (row == record.Data.end())
        row = record.Data.insert(row, Row{key, 0});
    row->Value = CheckedSum(row->Value, amount);
    player.ReadOnlyData().SetJson(recordKey, record);
}

} // namespace

void AddToCount(Player& player, const std::string& key, int amount, bool initial) {
    if (!initial || !player.ReadOnlyData().Find(key))
        player.ReadOnlyData().AddInt(key, amount);
}

bool TryTakeCount(Player& player, const std::string& key, int amount) {
    if (player.ReadOnlyData().GetInt(key) < amount)
        return false;
    player.ReadOnlyData().AddInt(key, -amount);
    return true;
}

void AddOres(Player& player, int oreId, int amount) {
    AddToRow<OresData>(player, GameStatics::KEY_ORES, &OreDataItem::Id, oreId, amount);
}

void AddPetShards(Player& player, Rarity rarity, int amount) {
    AddToRow<PetShardsData>(player, GameStatics::KEY_PET_SHARDS, &PetShard::Rarity, rarity, amount);
}

Rarity DrawRarity(Dice& dice, const std::vector<LootRarity>& rarities) {
    const std::vector<LootRarity> shares = GetEffectiveRarities(rarities);
    double roll = dice.Value();
    for (const LootRarity& share : shares) {
        roll -= share.Chance;
        if (roll < 0)
            return share.Rarity;
    }
    return shares.at(0).Rarity;
}

} // namespace server
