#pragma once

#include "contract/GameMode.h"
#include "contract/Rarity.h"

#include <string>
#include <vector>

enum class OreType { Copper, Iron, Diamond, Soul, Cursed, Void, Ancient, Caustic, Terranium, Volcanic };

/// One kind of ore. `Ores` knows how much of it the player has.
struct Ore {
    int Id = 0;
    std::string Name;
    ::Rarity Rarity = ::Rarity::Common;
    OreType Type = OreType::Copper;
    std::string Icon;
    /// The tile kind of its node on a board.
    int TileId = 0;
    /// The hits that a node takes, both ends included.
    int DurabilityMin = 1;
    int DurabilityMax = 1;
    int OresPerHit = 1;
    std::vector<GameMode> Modes;

    /// With the numeral of its tier: "Iron (I)".
    std::string GetName() const;
    std::string GetDescription(int amount) const;
    std::string GetAppearsString() const;
};
