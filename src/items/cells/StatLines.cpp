/*
 * Builds stat rows by comparing two sets of stats as text. The one-set Describe compares a set
 * with itself, which leaves each next text empty, and DescribeChanges uses that same empty text to
 * drop the stats that stay as they are.
 */
#include "items/cells/StatLines.h"

#include "engine/text/Text.h"
#include "entities/stats/ObscuredStats.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/builds/BuildStatItems.h"

std::vector<ui::Props> StatLines::Describe(const ObscuredStats& now, const ObscuredStats& next, Style style) {
    std::vector<ui::Props> rows;
    for (const AssetStatIcon icon : ObscuredStats::GetStatAssetIcons()) {
        // Trimmed so that a leading space cannot hide the minus sign that isPenalty looks for.
        const auto textOf = [&](const ObscuredStats& stats) {
            return Text::Trim(style == Style::Fighter ? stats.GetEntityStatString(icon)
                                                      : stats.GetStatString(icon, false));
        };
        const std::string value = textOf(now);
        const std::string nextValue = textOf(next);
        // One valid side is enough: a stat that appears only in the next set still gets its row.
        if (!ObscuredStats::IsValidStatString(value) && !ObscuredStats::IsValidStatString(nextValue))
            continue;
        // From "+20" to "+25" the next text is "+25"; from "+20" to "+20" it is empty.
        rows.push_back({{"icon", SpriteAssetUtility::GetStatIconSprite(icon)},
                        {"name", SpriteAssetUtility::GetName(icon)},
                        {"value", value},
                        {"isPenalty", value.starts_with('-')},
                        {"next", nextValue == value ? "" : nextValue}});
    }
    return rows;
}

std::vector<ui::Props> StatLines::Describe(const ObscuredStats& stats, Style style) {
    return Describe(stats, stats, style);
}

std::vector<ui::Props> StatLines::DescribeChanges(const ObscuredStats& now, const ObscuredStats& next) {
    std::vector<ui::Props> rows = Describe(now, next);
    // An unchanged stat has no next text.
    std::erase_if(rows, [](const ui::Props& row) { return !ObscuredStats::IsValidStatString(row["next"].Text()); });
    for (ui::Props& row : rows)
        row.Set("valueColor", BuildStatItems::GetOpaqueStatItemColor(row["value"].Text()));
    return rows;
}
