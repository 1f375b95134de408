#pragma once

#include <algorithm>

/// Where a list that runs downwards is scrolled to bring one of its items into view.
namespace ScrollRectHelper {

/// The normalised vertical position, from the items' heights (larger is higher): 1 at the first item, 0 at the last,
/// and above 1 for an item above the first.
inline float GetScrollRectVerticalPosition(float itemPositionY, float firstItemPositionY, float lastItemPositionY) {
    return std::max(0.0f, (itemPositionY - lastItemPositionY) / std::max(0.0f, firstItemPositionY - lastItemPositionY));
}

/// Where a list or grid whose `rowCount` rows run downwards a row apart is scrolled to bring `row` into view, from 0 at
/// its start to 1 at its end: the first row at the top, the last at the bottom and those between in proportion.
inline double GetRowScrollPosition(int row, int rowCount) {
    if (rowCount <= 1)
        return 0;
    return 1 - GetScrollRectVerticalPosition(static_cast<float>(-row), 0, static_cast<float>(1 - rowCount));
}

} // namespace ScrollRectHelper
