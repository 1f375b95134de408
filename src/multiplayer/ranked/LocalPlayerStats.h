#pragma once

#include "engine/scene/Component.h"
#include "match/referee/MatchResult.h"

#include <string>

/// Counts the kills, ranked wins and defeats on this device, and announces each ranked result.
class LocalPlayerStats : public Component {
public:
    Event<MatchResult> OnMatchResult;

    void AddPvPResult(MatchResult result);
    static void AddKills(int kills);
    static int GetKills() { return s_Kills; }
    static int GetPvPWins() { return s_PvPWins; }
    static int GetPvPDefeats() { return s_PvPDeaths; }
    /// The three counters, one a line.
    static std::string GetStatsString();
    /// Forgets the stored counters; those in memory stand until the next load.
    static void Reset();

private:
    void OnCreate() override { Load(); }
    static void Load();

    static inline int s_Kills = 0;
    static inline int s_PvPWins = 0;
    static inline int s_PvPDeaths = 0;
};
