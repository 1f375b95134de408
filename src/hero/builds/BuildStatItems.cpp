/*
 * Builds the rows of stat lists and picks their colours. Row lays out a single stat and takes its
 * colour from the sign in the text. Rows uses it for the stats whose text is valid, while
 * PlayerRows keeps every stat and recolours HP, AP and MP by the bonus behind them.
 */
#include "hero/builds/BuildStatItems.h"

#include "entities/stats/ObscuredStats.h"
#include "foundation/text/ColorUtility.h"
#include "foundation/text/GameColors.h"
#include "foundation/text/SpriteAssetUtility.h"

namespace BuildStatItems {
namespace {

constexpr const char* kWhite = "#ffffff";

/// A row shows its text whole: at the colours' own alphas a gain would not show at all, and a loss only dimly.
std::string Opaque(std::string_view color) {
    // A colour that does not parse is passed on unchanged.
    const std::optional<Color> parsed = ColorUtility::Parse(color);
    return parsed ? ColorUtility::ToViewColor(ColorUtility::SetAlpha(*parsed, 1)) : std::string(color);
}

/// What the stats add to the three that a hero has by nature, whose texts carry no sign.
int GetBonus(const ObscuredStats& stats, AssetStatIcon icon) {
    switch (icon) {
    case AssetStatIcon::HP:
        return stats.MaxHP;
    case AssetStatIcon::AP:
        return stats.MaxAP;
    case AssetStatIcon::MP:
        return stats.MaxMP;
    // For PlayerRows, 0 means that the colour Row has taken from the text stays.
    default:
        return 0;
    }
}

} // namespace

std::string GetStatItemColor(std::string_view text) {
    // The plus is looked for first, so a text with both signs, such as "+5-10", counts as a gain.
    if (text.find('+') != std::string_view::npos)
        return GameColors::COLOR_POSITIVE;
    return text.find('-') != std::string_view::npos ? GameColors::COLOR_NEGATIVE : kWhite;
}

std::string GetOpaqueStatItemColor(std::string_view text) {
    return Opaque(GetStatItemColor(text));
}

ui::Props Row(AssetStatIcon icon, const std::string& text, const std::string& nextText) {
    // An upgrade that changes nothing gives a plain row: "3" followed by "3" leaves "next" empty.
    // When the value does change, the current one is drawn white whatever its sign.
    const bool hasNext = !nextText.empty() && nextText != text;
    return {{"sprite", SpriteAssetUtility::GetStatIconSprite(icon)},
            {"name", SpriteAssetUtility::GetName(icon)},
            {"text", text},
            {"color", hasNext ? kWhite : GetOpaqueStatItemColor(text)},
            {"next", hasNext ? nextText : ""}};
}

std::vector<ui::Props> Rows(const ObscuredStats& stats) {
    std::vector<ui::Props> rows;
    for (const AssetStatIcon icon : ObscuredStats::GetStatAssetIcons()) {
        if (const std::string text = stats.GetStatString(icon, false); ObscuredStats::IsValidStatString(text))
            rows.push_back(Row(icon, text));
    }
    return rows;
}

std::vector<ui::Props> PlayerRows(const ObscuredStats& stats) {
    std::vector<ui::Props> rows;
    for (const AssetStatIcon icon : ObscuredStats::GetStatAssetIcons()) {
        rows.push_back(Row(icon, stats.GetStatString(icon, true)));
        // Replaces the colour set by Row: a MaxHP of -10 gives the loss colour, though the text
        // itself shows no minus.
        if (const int bonus = GetBonus(stats, icon); bonus != 0)
            rows.back().Set("color", Opaque(bonus > 0 ? GameColors::COLOR_POSITIVE : GameColors::COLOR_NEGATIVE));
    }
    return rows;
}

} // namespace BuildStatItems
