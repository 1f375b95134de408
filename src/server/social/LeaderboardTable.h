#pragma once

#include "contract/social/Leaderboard.h"

#include <chrono>
#include <string>
#include <vector>

namespace server {

class Content;

/// What the server knows of one leaderboard.
struct LeaderboardRules {
    enum class Period { Endless, Weekly, Monthly };

    std::string Statistic;
    std::string Title;
    Period Resets = Period::Endless;
    /// The title data that names the last period's winner.
    std::string WinnerKey;
    /// From the first rank down, without gaps.
    std::vector<LeaderboardRewardData> Prizes;

    /// The next Monday or first of a month, at 00:00 UTC, in seconds since 1970; 0 for an endless board.
    std::int64_t GetNextReset(std::chrono::sys_seconds now) const;
};

/// The leaderboards of content/social/leaderboards.json.
struct LeaderboardTable {
    /// Player id and value of a statistic's best, up to a count. Whoever reached a value first stays ahead.
    static constexpr const char* kTopQuery =
        "SELECT player_id, value FROM statistics WHERE name = ? AND value > 0 ORDER BY value DESC, updated LIMIT ?";

    explicit LeaderboardTable(const Content& content);

    std::vector<LeaderboardRules> Boards;
};

} // namespace server
