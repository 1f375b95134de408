/*
 * Defines the JSON conversions of the match log records and reads one side's rating change from a
 * match.
 */
#include "contract/PvpMatchLog.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(EloData, WinnerOld, WinnerNew, LoserOld, LoserNew);
DEFINE_JSON_RECORD(PvpMatchLog, Winner, Loser, EloData, MatchData, MatchDate);
DEFINE_JSON_RECORD(PvpMatchLogsData, Logs);

// A loser who falls from 1000 to 984 gets -16.
int PvpMatchLog::GetEloChange(bool win) const {
    return win ? EloData.WinnerNew - EloData.WinnerOld : EloData.LoserNew - EloData.LoserOld;
}
