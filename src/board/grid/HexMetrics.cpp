/*
 * Maps tiles to world positions and back, with odd rows half a width to the right.
 */
#include "board/grid/HexMetrics.h"

#include "engine/core/Math.h"

namespace HexMetrics {

Vec2 GetPosition(HexCoordinates tile) {
    return {(static_cast<float>(tile.Column) + 0.5f * static_cast<float>(tile.Row & 1)) * kWidth,
            static_cast<float>(tile.Row) * kRowDistance};
}

HexCoordinates GetCoordinatesAt(Vec2 position) {
    const auto nearestInRow = [position](int row) {
        return HexCoordinates{Math::RoundToInt((position.X - GetPosition({0, row}).X) / kWidth), row};
    };
    const int rowBelow = Math::FloorToInt(position.Y / kRowDistance);
    const HexCoordinates below = nearestInRow(rowBelow);
    const Vec2 offset = position - GetPosition(below);
    // The upper edge slopes from 1.28 above the centre to 0.64 at the sides. Point (1, 1.5) lies
    // above (0,0)'s edge, there 0.78, so it belongs to (0,1).
    const bool isUnderRoof = offset.Y <= kHeight / 2 - std::abs(offset.X) * kHeight / kWidth / 2;
    return isUnderRoof ? below : nearestInRow(rowBelow + 1);
}

} // namespace HexMetrics
