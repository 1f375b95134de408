#pragma once

#include "contract/FunctionRecords.h"

/// Both players' ratings before and after a match.
struct EloData {
    int WinnerOld = 0;
    int WinnerNew = 0;
    int LoserOld = 0;
    int LoserNew = 0;
};
DECLARE_JSON_RECORD(EloData);

/// One decided ranked match. A bot has no player id.
struct PvpMatchLog {
    std::string Winner;
    std::string Loser;
    ::EloData EloData;
    ::MatchData MatchData;
    /// In UTC, as "2031-05-14T12:00:00Z".
    std::string MatchDate;

    int GetEloChange(bool win) const;
};
DECLARE_JSON_RECORD(PvpMatchLog);

/// The read-only record "pvp_logs", oldest first.
struct PvpMatchLogsData {
    std::vector<PvpMatchLog> Logs;
};
DECLARE_JSON_RECORD(PvpMatchLogsData);
