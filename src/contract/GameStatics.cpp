/*
 * Picks backend keys by quest type or game mode, and reads and writes the compact integer strings
 * of records. Reading splits a record into entries, an entry into fields and a field into list
 * values; the Format functions build the same nesting from the inside out. Malformed numbers are
 * dropped or replaced by a default, without an error.
 */
#include "contract/GameStatics.h"

#include "contract/TextParsing.h"

#include <fmt/format.h>
#include <utility>

namespace GameStatics {
namespace {

std::string FormatTerminated(const std::vector<int>& values, char terminator) {
    std::string text;
    for (const int value : values) {
        // The terminator follows the last value too, because SplitEntries discards whatever comes
        // after the last one.
        text += std::to_string(value) + terminator;
    }
    return text;
}

std::vector<int> ParseEach(const std::vector<std::string>& parts) {
    std::vector<int> values;
    for (const std::string& part : parts) {
        if (const auto value = TextParsing::ParseInt(part)) {
            values.push_back(*value);
        }
    }
    return values;
}

} // namespace

const char* GetQuestPointBackendKey(QuestType type) {
    return type == QuestType::DAILY ? KEY_DAILY_QUEST_POINTS : KEY_WEEKLY_QUEST_POINTS;
}

const char* GetQuestsBackendKey(QuestType type) {
    return type == QuestType::DAILY ? KEY_DAILY_QUESTS : KEY_WEEKLY_QUESTS;
}

const char* GetEloScoreKey(GameMode mode) {
    return mode == GameMode::Multiplayer_Classic ? KEY_ELO_SCORE : KEY_ELO_SCORE_SKILL;
}

std::vector<std::string> SplitEntries(std::string_view record) {
    std::vector<std::string> entries = TextParsing::Split(record, EntrySplitKey);
    // Drops the piece after the last '_'. For pop_back to be valid, Split has to return at least
    // one piece, even for an empty record.
    entries.pop_back();
    return entries;
}

std::vector<std::string> SplitFields(std::string_view entryData) {
    return TextParsing::Split(entryData, DataSplitKey);
}

int ParseDataString(std::string_view entryData, int index, int minValue, int maxValue, int defaultValue) {
    const std::vector<std::string> fields = SplitFields(entryData);
    if (entryData.empty() || index < 0 || std::cmp_greater_equal(index, fields.size())) {
        return defaultValue;
    }
    const std::optional<int> value = TextParsing::ParseInt(fields[index]);
    // A value out of range gives the default, not the nearest bound: field 1 of "12x3" with a
    // maximum of 2 gives defaultValue.
    return value && *value >= minValue && *value <= maxValue ? *value : defaultValue;
}

std::vector<int> ParseDataString(std::string_view entryData) {
    std::vector<int> values = ParseEach(TextParsing::Split(entryData, ListSplitKey));
    // "4z-1z9z" gives {4, 9}, so positions in the result need not match those in the text.
    std::erase(values, -1);
    return values;
}

std::string FormatEntry(const std::vector<int>& fields) {
    // The separator is a lone char with no terminating null, so the view has to state its length.
    return fmt::format("{}{}", fmt::join(fields, std::string_view(&DataSplitKey, 1)), EntrySplitKey);
}

std::string FormatList(const std::vector<int>& values) {
    return FormatTerminated(values, ListSplitKey);
}

std::vector<int> ParseIds(std::string_view record) {
    return ParseEach(SplitEntries(record));
}

std::string FormatIds(const std::vector<int>& ids) {
    return FormatTerminated(ids, EntrySplitKey);
}

} // namespace GameStatics
