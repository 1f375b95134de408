#pragma once

#include "contract/AdventureRegion.h"
#include "items/ores/Ore.h"

class ContentNode;

/// A cumulative threshold: its tier is drawn by a roll that is above the next lower chance, and at most this one.
struct MatchOreChance {
    ::Rarity Rarity = ::Rarity::Common;
    float Chance = 0;
};

/// The odds of each tier of ore in one region at one difficulty.
struct AdventureOreChances {
    AdventureRegion Region;
    ::Difficulty Difficulty;
    std::vector<MatchOreChance> OreChances;

    Rarity DrawRarity() const;
};

/// The kinds of ore, and which of them a match finds on its board.
class OreCatalog {
public:
    OreCatalog();

    static const OreCatalog& Instance();

    const std::vector<Ore>& All() const { return m_Ores; }
    const Ore* Find(int id) const;
    const Ore* Find(OreType type) const;
    /// The ore whose id a content file gives.
    const Ore& Read(const ContentNode& id) const;

    static Rarity GetMaxRarity(AdventureRegion region, Difficulty difficulty);
    static Rarity GetMaxRarity(int towerFloor);
    /// The tier odds of a region at a difficulty; null when the designers gave none.
    const AdventureOreChances* GetOreChances(AdventureRegion region, Difficulty difficulty) const;

    /// One entry for each node to place; a kind may repeat. Both ends of the count are included.
    std::vector<const Ore*> GetAdventureMatchOres(AdventureRegion region, Difficulty difficulty, int minAmount,
                                                  int maxAmount) const;
    std::vector<const Ore*> GetTowerMatchOres(int floor, int minAmount, int maxAmount) const;
    /// The kinds that those draws may give, without a roll.
    std::vector<const Ore*> GetAdventureMatchKinds(AdventureRegion region, Difficulty difficulty) const;
    std::vector<const Ore*> GetTowerMatchKinds(int floor) const;

private:
    std::vector<const Ore*> GetOres(Rarity maxRarity, GameMode mode) const;

    std::vector<Ore> m_Ores;
    std::vector<AdventureOreChances> m_AdventureOreChances;
};
