#pragma once

#include "engine/core/Time.h"

#include <filesystem>
#include <nlohmann/json.hpp>

class Driver;

/// Thrown by the command `relaunch` once the game has quit: what the process that goes on with the script needs.
struct Relaunch {
    nlohmann::json Holdings;
    UtcTime WallClock;
    /// The script's line that asked for it.
    int Line = 0;

    /// Call it when this process has closed the game. Returns the next one's exit code.
    int RunNextProcess(const std::vector<std::string>& arguments, const std::filesystem::path& dataFolder) const;

    /// Nothing in the first process.
    static std::optional<Relaunch> FromParentProcess();
    /// Waits for the login, and throws unless the player holds what they did before.
    void CheckHoldings(Driver& driver) const;
};
