#include "server/rewards/Stocks.h"

namespace server {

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
