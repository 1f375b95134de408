/*
 * Seeds the shared dice with a hash of the draw's JSON text while `pick` runs, and restores them
 * even when it throws.
 */
#include "rewards/loot/DrawnDice.h"

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

void PickWithDiceOf(const nlohmann::json& draw, const std::function<void()>& pick) {
    const RandomStream kept = Dice();
    Dice() = RandomStream(std::hash<std::string>{}(draw.dump()));
    try {
        pick();
    } catch (...) {
        Dice() = kept;
        throw;
    }
    Dice() = kept;
}
