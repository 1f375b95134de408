#pragma once

#include "engine/ui/Value.h"

struct ObscuredStats;

/// The rows of a StatLines.qml.
namespace StatLines {

/// A bonus reads "+20", while a fighter's own HP, AP and MP read "20".
enum class Style { Bonus, Fighter };

/// Every stat that is not zero, now or in `next`, and what it becomes.
std::vector<ui::Props> Describe(const ObscuredStats& now, const ObscuredStats& next, Style style = Style::Bonus);
std::vector<ui::Props> Describe(const ObscuredStats& stats, Style style = Style::Bonus);
/// Only the stats that change into something, the old value in the colour of its sign.
std::vector<ui::Props> DescribeChanges(const ObscuredStats& now, const ObscuredStats& next);

} // namespace StatLines
