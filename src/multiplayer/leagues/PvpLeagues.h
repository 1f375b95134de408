#pragma once

#include "contract/League.h"

#include <string>
#include <vector>

/// A named range of ratings.
struct PvpLeague {
    ::League League = ::League::Novice;
    /// The first rating that no longer belongs to it.
    int MaxElo = 0;
    std::string Icon;
};

/// The leagues, from the lowest up: content/multiplayer/leagues.json.
class PvpLeagues {
public:
    PvpLeagues();

    /// The last league takes every rating above the others.
    static const PvpLeague& GetLeague(int elo);
    static League GetLeagueType(int elo) { return GetLeague(elo).League; }
    /// Null in the last league.
    static const PvpLeague* GetNextLeague(int elo);

private:
    std::vector<PvpLeague> m_Leagues;
};
