#pragma once

#include <memory>
#include <vector>

class ObtainableItem;

/// A reward: a catalog's asset, or one made on the spot, such as a merged stack. Never changed once it is shared.
using Obtainable = std::shared_ptr<const ObtainableItem>;
using Obtainables = std::vector<Obtainable>;

/// Puts a catalog's asset, which lives as long as the program, into a list of rewards.
inline Obtainable AsReward(const ObtainableItem& asset) {
    return {Obtainable(), &asset};
}

/// Null stays null.
inline Obtainable AsReward(const ObtainableItem* asset) {
    return {Obtainable(), asset};
}
