#pragma once

#include "engine/core/Random.h"

#include <filesystem>

/// What the kills of games that open chests and eggs did to the player's holdings.
struct OpeningTally {
    int Kills = 0;
    /// Those that came while an opening was under way.
    int DuringOpenings = 0;
    int Openings = 0;
    /// Taken without all that they held.
    int Lost = 0;
    /// What they held, without being taken.
    int Doubled = 0;
    int Corrupt = 0;
};

/// The game that gets killed: it opens chests and eggs one after another, and tells what the player holds.
[[noreturn]] void OpenUntilKilled(const std::filesystem::path& dataFolder, const std::filesystem::path& account);

/// Starts `count` + 1 such games on one account, kills each at a random moment, and compares what the next one finds.
OpeningTally KillOpeners(int count, RandomStream& random);
