/*
 * Reads a priced list of enemies and spends a floor's budget on it. `Buy` narrows a copy of the
 * entries by floor, sorts them by price, then fills place by place from what the rest of the
 * budget covers. The pool itself stays unchanged, so each call starts from the full list.
 */
#include "match/series/EnemyPool.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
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

EnemyPool::Purchase EnemyPool::Buy(int floor, int count, BestFit bestFit, LowestFloor lowestFloor) const {
    std::vector<PowerEntity> eligible = m_Entries;
    std::erase_if(eligible, [&](const PowerEntity& entry) {
        const bool isTooEarly = lowestFloor == LowestFloor::Honoured && floor < entry.MinFloor;
        return isTooEarly || (entry.MaxFloor > 0 && floor > entry.MaxFloor);
    });
    // Among equals the later entry is the best fit.
    std::ranges::stable_sort(eligible, {}, &PowerEntity::PowerLevel);

    Purchase purchase;
    // Floor 3 gives 36: after a purchase of 20, only entries priced 16 or less stay for the next
    // place.
    int budget = floor * PowerLevelFactor;
    for (int place = 0; place < count; ++place) {
        // Erasing keeps the sorted order, so `back()` is still the dearest affordable entry. A
        // bought entry stays in the list and may be bought again.
        std::erase_if(eligible, [budget](const PowerEntity& entry) { return entry.PowerLevel > budget; });
        if (eligible.empty())
            break;
        const bool isBestFit = bestFit != BestFit::Never && place == (bestFit == BestFit::First ? 0 : count - 1);
        const PowerEntity& bought = isBestFit ? eligible.back() : Dice().Pick(eligible);
        purchase.Fighters.push_back(bought.Fighter);
        purchase.Spent += bought.PowerLevel;
        budget -= bought.PowerLevel;
    }
    // A floor that can afford nobody would be won without a fight.
    if (purchase.Fighters.empty()) {
        // Searches all entries, whatever their floor bounds, so `Spent` may exceed the budget
        // here.
        const PowerEntity& cheapest = std::ranges::min(m_Entries, {}, &PowerEntity::PowerLevel);
        purchase.Fighters.push_back(cheapest.Fighter);
        purchase.Spent = cheapest.PowerLevel;
    }
    Log::Info("Generated enemies PowerLevel: {}/{}", purchase.Spent, floor * PowerLevelFactor);
    return purchase;
}
