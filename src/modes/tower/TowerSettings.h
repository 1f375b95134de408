#pragma once

#include "contract/CurrencyType.h"
#include "entities/stats/ObscuredStats.h"
#include "match/series/EnemyPool.h"

#include <string>

enum class TowerBonusRarity { Bronze, Silver, Gold };

/// Stats that stay with the hero for the rest of a climb; the negative ones are its price.
struct TowerBonus {
    std::string Name;
    TowerBonusRarity Rarity;
    std::string Icon;
    ObscuredStats Stats;

    explicit TowerBonus(const ContentNode& node);
};

/// Gold or gems, offered in place of a bonus.
struct TowerReward {
    std::string Name;
    CurrencyType RewardType;
    int Amount;

    explicit TowerReward(const ContentNode& node);
};

/// What the tower is made of: content/modes/tower.json.
struct TowerSettings {
    EnemyPool Enemies;
    /// Every enemy carries this once for each floor.
    ObscuredStats StatIncrease;
    std::vector<TowerBonus> Bonuses;
    std::vector<TowerReward> Rewards;

    TowerSettings();

    static const TowerSettings& Get();
};
