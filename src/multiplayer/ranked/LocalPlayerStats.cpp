/*
 * Keeps three counters in static memory and writes each change through to the preferences, from
 * which Load restores them on creation.
 */
#include "multiplayer/ranked/LocalPlayerStats.h"

#include "engine/platform/Prefs.h"

#include <fmt/format.h>

namespace {

constexpr const char* KillsSaveKey = "lps_Sddd";
constexpr const char* PvPWinsSaveKey = "lps_Saaa";
constexpr const char* PvPDefeatsSaveKey = "lps_Deee";

} // namespace

void LocalPlayerStats::Load() {
    s_Kills = Prefs::GetInt(KillsSaveKey);
    s_PvPWins = Prefs::GetInt(PvPWinsSaveKey);
    s_PvPDeaths = Prefs::GetInt(PvPDefeatsSaveKey);
}

void LocalPlayerStats::AddPvPResult(MatchResult result) {
    // A draw, or another result that is neither win nor loss, moves no counter but is still
    // announced.
    if (result == MatchResult::Lose)
        Prefs::SetInt(PvPDefeatsSaveKey, ++s_PvPDeaths);
    else if (result == MatchResult::Win)
        Prefs::SetInt(PvPWinsSaveKey, ++s_PvPWins);
    // Raised after the counters have moved, so subscribers read the new totals.
    OnMatchResult.Raise(result);
}

void LocalPlayerStats::AddKills(int kills) {
    s_Kills += kills;
    Prefs::SetInt(KillsSaveKey, s_Kills);
}

std::string LocalPlayerStats::GetStatsString() {
    return fmt::format("Kills: {}\nPvP Wins: {}\nPvp Defeats: {}\n", s_Kills, s_PvPWins, s_PvPDeaths);
}

void LocalPlayerStats::Reset() {
    Prefs::Delete(KillsSaveKey);
    Prefs::Delete(PvPWinsSaveKey);
    Prefs::Delete(PvPDefeatsSaveKey);
}
