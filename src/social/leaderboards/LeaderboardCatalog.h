#pragma once

#include "contract/social/Leaderboard.h"

#include <string>
#include <vector>

/// How one leaderboard is presented.
struct LeaderboardLook {
    Leaderboard Board = Leaderboard::Elo_Score;
    std::string Title;
    /// Stands beside each score.
    std::string Icon;
    /// The title data that names the last period's winner; empty for a board that is never reset.
    std::string WinnerKey;
};

/// The boards of content/social/leaderboards.json, in the order of their buttons.
class LeaderboardCatalog {
public:
    LeaderboardCatalog();

    static const std::vector<LeaderboardLook>& All();
    static const LeaderboardLook& Get(Leaderboard board);

private:
    std::vector<LeaderboardLook> m_Boards;
};
