/*
 * Converts between fractional colour channels and the hex text of views, and shifts alpha. Parse
 * and ToViewColor both put alpha first and work in steps of 1/255, so plain hex digits survive the
 * round trip, apart from their case and a full alpha, which is dropped.
 */
#include "foundation/text/ColorUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace ColorUtility {
namespace {

int ToByte(float channel) {
    // Alpha may arrive outside 0..1, so it is clamped before scaling: -0.3 gives 0, and 0.5 gives
    // 127.5, rounded to 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::optional<float> ParseByte(std::string_view hex) {
    int value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops without an error at the first character it can't use, so "1g" would pass as
    // 1 if the end were not checked.
    if (error != std::errc() || end != hex.data() + hex.size())
        return std::nullopt;
    return static_cast<float>(value) / 255;
}

} // namespace

Color SetAlpha(Color color, float alpha) {
    color.A = alpha;
    return color;
}

Color IncreaseAlpha(Color color, float amount) {
    return SetAlpha(color, color.A + amount);
}

Color DecreaseAlpha(Color color, float amount) {
    return SetAlpha(color, color.A - amount);
}

std::string GetColorHexCode(Color color) {
    // The comparison is exact and includes alpha: blue at alpha 0.5 ends up as white.
    if (color == Color{0, 0, 1, 1})
        return "#009ACD";
    if (color == Color{0, 1, 0, 1})
        return "#00b100";
    return "#FFFFFF";
}

std::optional<Color> Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    text.remove_prefix(1);
    const bool hasAlpha = text.size() == 8;
    const std::optional<float> alpha = hasAlpha ? ParseByte(text.substr(0, 2)) : 1.0f;
    text.remove_prefix(hasAlpha ? 2 : 0);
    const auto r = ParseByte(text.substr(0, 2));
    const auto g = ParseByte(text.substr(2, 2));
    const auto b = ParseByte(text.substr(4, 2));
    if (!alpha || !r || !g || !b)
        return std::nullopt;
    return Color{*r, *g, *b, *alpha};
}

std::string ToViewColor(Color color) {
    const std::string rgb = fmt::format("{:02x}{:02x}{:02x}", ToByte(color.R), ToByte(color.G), ToByte(color.B));
    // Opacity is judged after rounding, so 0.999 becomes 255 and is written without alpha.
    return ToByte(color.A) == 255 ? "#" + rgb : fmt::format("#{:02x}{}", ToByte(color.A), rgb);
}

} // namespace ColorUtility
