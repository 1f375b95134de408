/*
 * Parses a filter text into integer ranges that must all hold, and rejects the whole text at the
 * first word out of place; Matches then tests a room's properties against those ranges.
 */
#include "server/rooms/RoomFilter.h"

#include <algorithm>
#include <sstream>

namespace server {
namespace {

constexpr size_t kMaxFilterBytes = 256;

bool TakeWord(std::istream& words, std::string_view expected) {
    std::string word;
    return words >> word && word == expected;
}

} // namespace

std::optional<RoomFilter> RoomFilter::Parse(const std::string& text) {
    if (text.size() > kMaxFilterBytes) {
        return std::nullopt;
    }
    RoomFilter filter;
    std::istringstream words(text);
    // `A = 1 AND B BETWEEN 2 AND 4` gives the ranges 1..1 and 2..4. A dangling AND, or a number
    // too large for an int, fails a read and so rejects the text.
    while (!words.eof() && !(words >> std::ws).eof()) {
        Range range;
        std::string comparison;
        if (!(filter.m_Ranges.empty() || TakeWord(words, "AND")) ||
            !(words >> range.Key >> comparison >> range.Lowest)) {
            return std::nullopt;
        }
        range.Highest = range.Lowest;
        if (comparison != "=" && !(comparison == "BETWEEN" && TakeWord(words, "AND") && words >> range.Highest)) {
            return std::nullopt;
        }
        filter.m_Ranges.push_back(std::move(range));
    }
    return filter;
}

bool RoomFilter::Matches(const RoomProperties& properties) const {
    return std::ranges::all_of(m_Ranges, [&](const Range& range) {
        const std::optional<int> value = FindIntProperty(properties, range.Key);
        // A room that lacks the property fails the condition.
        return value && *value >= range.Lowest && *value <= range.Highest;
    });
}

} // namespace server
