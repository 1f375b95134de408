#pragma once

#include <algorithm>
#include <vector>

/// The first of `items` (pointers or `Ref`s) with the lowest `score`; null when there are none.
template <typename Item, typename Score>
Item FirstLowest(const std::vector<Item>& items, Score score) {
    const auto best = std::ranges::min_element(items, {}, [&](const Item& item) { return score(*item); });
    return best == items.end() ? nullptr : *best;
}
