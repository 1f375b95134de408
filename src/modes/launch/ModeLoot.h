#pragma once

#include "contract/GameMode.h"
#include "engine/core/Callback.h"
#include "rewards/loot/LootTables.h"

/// The loot of the side modes.
namespace ModeLoot {

/// Which table to roll, and how far the player got.
struct Request {
    GameMode Mode;
    /// The opponent, raid or god; nothing in a mode with a single table.
    std::optional<int> TableId = std::nullopt;
    int Progression = -1;
    ::Difficulty Difficulty = ::Difficulty::Normal;
    int MaxRewards = LootTables::MaxRewards;
};

/// With the magic find of the player's gear, except in the draft, which leaves the gear at home.
void Roll(const Request& request, Callback<const Obtainables&> onSuccess);

/// What today's first run adds to every chance, as a fraction; 0 once that run is made.
float GetDailyBonus(GameMode mode);
/// "+500 Magic Find", as mark-up.
std::string GetBonusText(float bonus);
/// "Loot Rate: 1.5X", as mark-up.
std::string GetLootRateText(Difficulty difficulty);

} // namespace ModeLoot
