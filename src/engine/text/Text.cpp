/*
 * Splits, trims, recases, parses and formats text without consulting the locale. The two public
 * parsers share one strict template, and the decimal formatters build on each other: `BareDecimal`
 * edits what `Decimal` gives, which first passes its value through `Number`.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // The end check refuses trailing text: "12px" stops at the "p" and gives nothing. Empty text,
    // a leading blank or plus sign, and a number out of range fail too.
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= first && letter <= last)
            letter = static_cast<char>(letter + shift);
    }
    return shifted;
}

} // namespace

std::vector<std::string> Text::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever. What was put in isn't searched again, so
    // replacing "a" with "aa" ends.
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string Text::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string Text::Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string Text::Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'z', 'A' - 'a');
}

int Text::Length(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a code point and aren't counted: "é" is C3 A9 and counts
    // as 1.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::optional<int> Text::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> Text::ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Text::Number(float value) {
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::string Text::Decimal(float value, int places) {
    const double unit = std::pow(10.0, places);
    // Seven digits drop the float's noise: 0.15f, about 0.150000006, becomes the double 0.15, so
    // one place rounds 1.5 to 2 and gives "0.2".
    const double denoised = ParseWhole<double>(Number(value)).value_or(0);
    // The nudge keeps a decimal half, which a double can hold as slightly less, from rounding down.
    const double rounded = std::round(denoised * unit * (1 + 1e-12)) / unit;
    // Negative zero equals 0 as well, so -0.04 to one place gives "0", not "-0".
    return rounded == 0 ? "0" : fmt::format("{:.15g}", rounded);
}

std::string Text::BareDecimal(float value, int places) {
    std::string text = Decimal(value, places);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // The digit after any sign is tested: "-0.5" gives "-.5", while "10" stays.
    return text[firstDigit] == '0' ? text.erase(firstDigit, 1) : text;
}

std::string Text::Grouped(long long value) {
    std::string text = std::to_string(value);
    // Going from the right keeps the positions still to come valid. The bound keeps a comma from
    // following the sign: -123456 gets one at 4, then stops at 1.
    for (auto at = std::ssize(text) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        text.insert(at, ",");
    return text;
}
