#include "multiplayer/ranked/LocalPlayerStats.h"

#include "engine/platform/Prefs.h"

namespace {

constexpr const char* PvPWinsSaveKey = "lps_Saaa";
constexpr const char* PvPDefeatsSaveKey = "lps_Deee";

} // namespace

void LocalPlayerStats::AddPvPResult(MatchResult result) {
    if (result == MatchResult::Win)
        Prefs::SetInt(PvPWinsSaveKey, GetPvPWins() + 1);
    else if (result == MatchResult::Lose)
        Prefs::SetInt(PvPDefeatsSaveKey, GetPvPDefeats() + 1);
    OnMatchResult.Raise(result);
}

int LocalPlayerStats::GetPvPWins() {
    return Prefs::GetInt(PvPWinsSaveKey);
}

int LocalPlayerStats::GetPvPDefeats() {
    return Prefs::GetInt(PvPDefeatsSaveKey);
}
