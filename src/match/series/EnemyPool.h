#pragma once

#include <vector>

class AIEntityTemplate;
class ContentNode;

/// An enemy with its price, and the floors or waves on which it may appear.
struct PowerEntity {
    const AIEntityTemplate* Fighter = nullptr;
    int PowerLevel = 0;
    /// 0 for no bound. Only the draft holds its waves to it; the tower fields the enemy from the first floor.
    int MinFloor = 0;
    int MaxFloor = 0;

    explicit PowerEntity(const ContentNode& node);
};

/// The enemies of the tower or the draft, which each floor or wave buys from a budget that grows with its number.
class EnemyPool {
public:
    using Enemies = std::vector<const AIEntityTemplate*>;
    /// When the enemy is bought that comes closest to the budget; the others are drawn at random.
    enum class BestFit { First, Last, Never };
    /// Whether an entry's lowest floor keeps it out of the floors below.
    enum class LowestFloor { Honoured, Ignored };

    /// The enemies bought, and what they cost together.
    struct Purchase {
        Enemies Fighters;
        int Spent = 0;
    };

    static constexpr int PowerLevelFactor = 12;

    EnemyPool() = default;
    explicit EnemyPool(const ContentNode& list);

    /// Up to `count` enemies, and at least one: the cheapest, if the budget buys none.
    Purchase Buy(int floor, int count, BestFit bestFit, LowestFloor lowestFloor) const;

private:
    std::vector<PowerEntity> m_Entries;
};
