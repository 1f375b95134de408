/*
 * Pins down how an item's height becomes a share of the way from the last item (0) to the first
 * (1), with results above 1 let through but results below 0 held at 0.
 */
#include "foundation/input/ScrollRectHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollRectHelperTest, AnItemIsPlacedByItsHeightBetweenTheFirstAndTheLast) {
    using ScrollRectHelper::GetScrollRectVerticalPosition;
    EXPECT_FLOAT_EQ(GetScrollRectVerticalPosition(50, 100, 0), 0.5f);
    EXPECT_FLOAT_EQ(GetScrollRectVerticalPosition(100, 100, 0), 1);
    EXPECT_FLOAT_EQ(GetScrollRectVerticalPosition(0, 100, 0), 0);
    EXPECT_GT(GetScrollRectVerticalPosition(150, 100, 0), 1) << "above the first";
    EXPECT_FLOAT_EQ(GetScrollRectVerticalPosition(-20, 100, 0), 0) << "below the last";
}

} // namespace
