#pragma once

#include "entities/stats/ObscuredStats.h"
#include "modes/adventure/AdventureRegionData.h"
#include "rewards/obtainables/Obtainable.h"

/// Granted whenever a stage first reaches that many stars on a difficulty.
struct AdventureReward {
    Obtainable Reward;
    int Stars = 0;
};

/// What a difficulty adds to the fighters of a stage.
struct DifficultyStats {
    ObscuredStats Enemy;
    ObscuredStats BossStageEnemy;
    ObscuredStats Ally;
};

/// The campaign as content/adventure has it, with no player's progress.
class Campaign {
public:
    static constexpr int StagesPerRegion = 8;

    /// The twelve in their order, then the bonus regions.
    std::vector<AdventureRegionData> Regions;
    std::vector<AdventureReward> StarRewards;
    /// For the first win over a region's boss.
    Obtainable RegionReward;
    /// One of these may be picked after the first region.
    Obtainables FreePacks;

    Campaign();

    static const Campaign& Get();

    const DifficultyStats& GetStats(Difficulty difficulty) const { return m_Stats.at(static_cast<size_t>(difficulty)); }

private:
    std::array<DifficultyStats, kDifficulties.size()> m_Stats;
};
