#pragma once

#include "engine/core/Time.h"

#include <filesystem>
#include <nlohmann/json.hpp>

class Driver;

/// Thrown by the command `relaunch` once the game has quit: what the process that goes on with the script needs.
struct Relaunch {
    nlohmann::json Holdings;
    /// The keys of the server's letters that the player had been told of, so that the next login can tell new ones.
    std::vector<std::string> KnownLetters;
    UtcTime WallClock;
    /// The script's line that asked for it.
    int Line = 0;

    /// Call it when this process has closed the game. Returns the next one's exit code.
    int RunNextProcess(const std::vector<std::string>& arguments, const std::filesystem::path& dataFolder) const;

    /// Nothing in the first process.
    static std::optional<Relaunch> FromParentProcess();
    /// Waits for the login, and throws unless the player holds what they did before, with what the server's new
    /// letters say that it paid (a leaderboard's prize, paid by the first call after its period ends).
    void CheckHoldings(Driver& driver) const;
};
