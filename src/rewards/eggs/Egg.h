#pragma once

#include "contract/Rarity.h"

#include <string>
#include <vector>

/// A kind of egg.
struct Egg {
    std::string ID;
    std::string Name;
    /// The whole egg, then its cracking stages.
    std::vector<std::string> Sprites;
    std::string PieceSprite;
    std::string Color;
    ::Rarity Rarity = ::Rarity::Common;

    const std::string& MainSprite() const { return Sprites.front(); }
};
