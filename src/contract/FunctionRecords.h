#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <vector>

// The records that the gateway sends as arguments of server functions.

struct SkillUnlockData {
    std::vector<int> SkillIds;
};
DECLARE_ORDERED_JSON_RECORD(SkillUnlockData);

struct LootTableRequestData {
    std::string Mode;
    std::string TableId;
    int Difficulty = 0;
    int MagicFind = 0;
    int Progression = 0;
};
DECLARE_ORDERED_JSON_RECORD(LootTableRequestData);

struct DraftRunData {
    int Wave = 0;
    std::vector<int> Skills;
};
DECLARE_ORDERED_JSON_RECORD(DraftRunData);

/// How a ranked match went.
struct MatchData {
    int Rounds = 0;
    std::string WinnerName;
    std::string LoserName;
};
DECLARE_ORDERED_JSON_RECORD(MatchData);
