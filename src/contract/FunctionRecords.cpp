/*
 * Defines JSON conversions for server call arguments; the ordered form writes members as listed,
 * so Mode goes before Difficulty.
 */
#include "contract/FunctionRecords.h"

#include <nlohmann/json.hpp>

DEFINE_ORDERED_JSON_RECORD(SkillUnlockData, SkillIds);
DEFINE_ORDERED_JSON_RECORD(LootTableRequestData, Mode, TableId, Difficulty, MagicFind, Progression);
DEFINE_ORDERED_JSON_RECORD(DraftRunData, Wave, Skills);
DEFINE_ORDERED_JSON_RECORD(MatchData, Rounds, WinnerName, LoserName);
