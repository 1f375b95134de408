/*
 * Reads numbers, flags and lists out of text without throwing on malformed input. The number and
 * flag readers trim blanks first, while splitting keeps them.
 */
#include "contract/TextParsing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace TextParsing {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a part too, so "a,b," split at commas ends with an empty
    // one.
    parts.emplace_back(text);
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no plus sign, so it is dropped here. "+-5" keeps its plus and fails,
    // rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12a" gives nothing, as do empty text and 2147483648,
    // which overflows.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsTrue(std::string_view text) {
    return std::ranges::equal(Trim(text), std::string_view("true"),
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

int CountCharacters(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts a two-byte character
    // once.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

} // namespace TextParsing
