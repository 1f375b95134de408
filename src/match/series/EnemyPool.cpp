#include "match/series/EnemyPool.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"

PowerEntity::PowerEntity(const ContentNode& node)
    : Fighter(&AIEntityTemplate::Read(node["Fighter"])),
      PowerLevel(node.Get<int>("Power")),
      MinFloor(node.Get("From", 0)),
      MaxFloor(node.Get("Until", 0)) {}

EnemyPool::EnemyPool(const ContentNode& list) : m_Entries(list.As<std::vector<PowerEntity>>()) {
    if (m_Entries.empty())
        list.Fail("the pool is empty");
}

EnemyPool::Enemies EnemyPool::Buy(int floor, int count, BestFit bestFit) const {
    std::vector<PowerEntity> eligible = m_Entries;
    std::erase_if(eligible, [floor](const PowerEntity& entry) {
        return floor < entry.MinFloor || (entry.MaxFloor > 0 && floor > entry.MaxFloor);
    });
    // Among equals the later entry is the best fit.
    std::ranges::stable_sort(eligible, {}, &PowerEntity::PowerLevel);

    Enemies enemies;
    int budget = floor * PowerLevelFactor;
    for (int place = 0; place < count; ++place) {
        std::erase_if(eligible, [budget](const PowerEntity& entry) { return entry.PowerLevel > budget; });
        if (eligible.empty())
            break;
        const bool isBestFit = bestFit != BestFit::Never && place == (bestFit == BestFit::First ? 0 : count - 1);
        const PowerEntity& bought = isBestFit ? eligible.back() : Dice().Pick(eligible);
        enemies.push_back(bought.Fighter);
        budget -= bought.PowerLevel;
    }
    if (enemies.empty())
        enemies.push_back(std::ranges::min(m_Entries, {}, &PowerEntity::PowerLevel).Fighter);
    return enemies;
}
