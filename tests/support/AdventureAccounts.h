#pragma once

#include <nlohmann/json.hpp>
#include <string>

/// A record of progress in which the first `count` stages are won with that many stars.
inline std::string WonStages(int count, int stars = 3) {
    std::string record;
    for (int id = 0; id < count; ++id)
        record += std::to_string(id) + "x" + std::to_string(stars) + "_";
    return record;
}

/// A named player with these records of progress, and nothing else.
inline nlohmann::json Adventurer(const std::string& normal, const std::string& hard = {},
                                 const std::string& nightmare = {}) {
    return {{"DisplayName", "Rowan"},
            {"UserData", {{"terms_accepted", "True"}}},
            {"ReadOnlyData", {{"adventure2", normal}, {"adventure2_Hard", hard}, {"adventure2_Nightmare", nightmare}}}};
}
