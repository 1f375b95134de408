#pragma once

#include <algorithm>

/// Where a list that runs downwards is scrolled to bring one of its items into view.
namespace ScrollRectHelper {

/// The normalised vertical position, from the items' heights (larger is higher): 1 at the first item, 0 at the last,
/// and above 1 for an item above the first.
inline float GetScrollRectVerticalPosition(float itemPositionY, float firstItemPositionY, float lastItemPositionY) {
    return std::max(0.0f, (itemPositionY - lastItemPositionY) / std::max(0.0f, firstItemPositionY - lastItemPositionY));
}

} // namespace ScrollRectHelper
