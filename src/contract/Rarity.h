/*
 * Ranks the rarities and steps from one to the next.
 */
#pragma once

enum class Rarity { Common, Rare, Epic, Heroic };

/// Heroic stays Heroic.
constexpr Rarity GetNextRarity(Rarity rarity) {
    // Adding 1 relies on the enumerators being consecutive and ascending.
    return rarity == Rarity::Heroic ? rarity : static_cast<Rarity>(static_cast<int>(rarity) + 1);
}
