/*
 * Turns a rating into its league by a binary search over the upper bounds, which the constructor
 * requires to be strictly rising and not empty.
 */
#include "multiplayer/leagues/PvpLeagues.h"

#include "engine/content/Content.h"

#include <algorithm>

PvpLeagues::PvpLeagues() {
    const ContentNode file = Content::Load("multiplayer/leagues.json");
    for (const ContentNode& entry : file.Items()) {
        const int maxElo = entry.Get<int>("MaxElo");
        if (!m_Leagues.empty() && maxElo <= m_Leagues.back().MaxElo)
            entry["MaxElo"].Fail("must be above that of the league before");
        m_Leagues.push_back({entry.Get<League>("League"), maxElo, entry["Icon"].Sprite()});
    }
    if (m_Leagues.empty())
        file.Fail("needs at least one league");
    file.RejectUnreadFields();
}

const PvpLeague& PvpLeagues::GetLeague(int elo) {
    const std::vector<PvpLeague>& leagues = Content::Catalog<PvpLeagues>().m_Leagues;
    // The last league is left out of the search, so that a rating past every bound falls to it:
    // with bounds of 100, 200 and 300, a rating of 100 gives the second league and 900 the third.
    return *std::ranges::upper_bound(leagues.begin(), leagues.end() - 1, elo, {}, &PvpLeague::MaxElo);
}

const PvpLeague* PvpLeagues::GetNextLeague(int elo) {
    const PvpLeague& league = GetLeague(elo);
    // In the last league this lookup ends at the same entry, which is how the end is told.
    const PvpLeague& next = GetLeague(league.MaxElo);
    return &next == &league ? nullptr : &next;
}
