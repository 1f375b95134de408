#pragma once

#include "engine/ui/Value.h"

struct ObscuredStats;
enum class AssetStatIcon;

/// The rows of stat lists: `import hero.builds`, then `BuildStatItem { stat: row }`.
namespace BuildStatItems {

/// Positive for a text with a plus, negative for one with a minus, else white.
std::string GetStatItemColor(std::string_view text);
/// The same colour, drawn whole.
std::string GetOpaqueStatItemColor(std::string_view text);

/// `nextText` is the value after an upgrade, shown when it differs.
ui::Props Row(AssetStatIcon icon, const std::string& text, const std::string& nextText = {});
/// The stats that are not zero.
std::vector<ui::Props> Rows(const ObscuredStats& stats);
/// Every stat of a hero with these bonuses, in the order of `ObscuredStats::GetStatAssetIcons`.
std::vector<ui::Props> PlayerRows(const ObscuredStats& stats);

} // namespace BuildStatItems
