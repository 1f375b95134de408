#pragma once

#include <functional>
#include <nlohmann/json.hpp>

class Driver;

/// Declared at namespace scope to add something that the player holds to `state`, and to what `relaunch` compares.
/// It reads the game's managers rather than the server, so that a change which was shown but not saved is caught.
struct DriveHolding {
    enum class Kind { Lasting, ChangesWithTime };

    DriveHolding(std::string name, std::function<nlohmann::json()> read, Kind kind = Kind::Lasting);

    /// Waits for the login, if need be.
    static nlohmann::json ReadAll(Driver& driver);
    static nlohmann::json ReadLasting(Driver& driver);
};
