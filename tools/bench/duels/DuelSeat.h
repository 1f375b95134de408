#pragma once

#include "bench/duels/Lockstep.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

/// One of the two players of one of the benchmark's duels.
struct DuelSeat {
    /// 1 opens the room and 2 joins it.
    int Number = 1;
    int Seed = 0;
    std::string ServerUrl;
    std::filesystem::path DataFolder;
    int DelayMs = 0;
    /// A drive script to play from the main menu on, in whose lines and name `{seat}` is the number. Without one, the
    /// AI plays.
    std::string ScriptFile;
    /// The player, as in tests/accounts. Without one, it is drawn at random.
    std::string AccountFile;
    /// The screen on which a script is played, such as "1024x768"; empty for the usual one.
    std::string ScreenSize;

    nlohmann::json GetAccount() const;

    /// Plays a whole run of the game, and gives this seat's report and the other's.
    std::pair<nlohmann::json, nlohmann::json> Play(Lockstep::Exchange exchange) const;
};

/// A player with random skills, gear, orbs and pet, in the form of the files in tests/accounts.
nlohmann::json DrawDuelist(int seed);
