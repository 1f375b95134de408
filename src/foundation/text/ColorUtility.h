#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A colour with fractional channels. Alpha is not held to 0..1 on its way, only when a view takes it.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    bool operator==(const Color&) const = default;
};

/// Pure helpers for colours.
namespace ColorUtility {

Color SetAlpha(Color color, float alpha);
/// Neither clamps: 0.2 less 0.5 is -0.3.
Color IncreaseAlpha(Color color, float amount);
Color DecreaseAlpha(Color color, float amount);
/// "#009ACD" for pure blue, "#00b100" for pure green, and "#FFFFFF" for any other colour.
std::string GetColorHexCode(Color color);

/// "#RRGGBB" or "#AARRGGBB", as views write colours; nothing for any other text.
std::optional<Color> Parse(std::string_view text);
/// As views take it: "#rrggbb" when opaque, else "#aarrggbb".
std::string ToViewColor(Color color);

} // namespace ColorUtility
