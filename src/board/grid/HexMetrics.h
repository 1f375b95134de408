#pragma once

#include "board/grid/HexCoordinates.h"
#include "engine/core/Vec2.h"

/// Where tiles lie in the world, in units.
namespace HexMetrics {

inline constexpr float kWidth = 2.56f;
inline constexpr float kHeight = 2.56f;
inline constexpr float kRowDistance = 1.92f;
/// From the centre of a tile to the feet of whatever stands on it.
inline constexpr Vec2 kStandingOffset{0, -0.43f};

Vec2 GetPosition(HexCoordinates tile);
/// The tile whose face covers `position`, on a board without edges.
HexCoordinates GetCoordinatesAt(Vec2 position);

} // namespace HexMetrics
