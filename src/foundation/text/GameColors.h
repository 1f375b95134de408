#pragma once

#include <string>
#include <string_view>

/// The colours that carry a meaning, as views take them.
namespace GameColors {

// As views write colours, "#AARRGGBB" where the alpha is not full. Stat entries of a gain and of a loss.
inline constexpr const char* COLOR_POSITIVE = "#006ed46d";
inline constexpr const char* COLOR_NEGATIVE = "#64d46d6d";
inline constexpr const char* HOSTILE_COLOR = "#f57157";
inline constexpr const char* ALLY_COLOR = "#45db0f";
inline constexpr const char* COLOR_OVERKILL = "#d9c442";
inline constexpr const char* COLOR_RESISTED = "#71aecf";
inline constexpr const char* COLOR_CRITICAL = "#ff8700";
inline constexpr const char* COLOR_AP = "#0057ff";
inline constexpr const char* COLOR_MP = "#48bc46";
inline constexpr const char* COLOR_HP = "#ff3b3b";
/// The tint of an orb that is not crafted yet.
inline constexpr const char* ORB_NOT_CRAFTED = "#96000000";
// Tile highlights: where the hero can walk, and who a skill in range would reach.
inline constexpr const char* HEX_COLOR_GREEN = "#25ff33";
inline constexpr const char* HEX_COLOR_BLUE = "#00b1ff";
inline constexpr const char* HEX_COLOR_RED = "#ff1a1a";

// Opening mark-up tags.
inline constexpr const char* HOSTILE_COLOR_STRING = "<color=#F57157>";
inline constexpr const char* ALLY_COLOR_STRING = "<color=#6DFF98>";
inline constexpr const char* COLOR_RESISTED_STRING = "<color=#71AECF>";

inline std::string GetStringColored(std::string_view text, std::string_view openingTag) {
    return std::string(openingTag).append(text).append("</color>");
}

} // namespace GameColors
