#pragma once

#include "board/grid/HexMetrics.h"

/// What is drawn over what in a match, as orders of `WorldView`s. The tiles and what stands on them are sorted in a
/// band of their own, beneath the fighters', each by its own order less ten for each row from the front.
namespace BoardOrder {

inline constexpr float kContour = -3000;
/// The tiles' band.
inline constexpr float kTiles = -2000;
inline constexpr int kRowStep = 10;
/// While a skill is aimed, the tiles that it can't reach are drawn behind the shade and those it can before it.
inline constexpr int kHiddenTile = -8;
inline constexpr int kShade = -4;
inline constexpr int kShownTile = 0;
/// Things that lie flat on the tiles.
inline constexpr float kDecals = -1000;
/// The fighters' band.
inline constexpr float kEntities = 0;
inline constexpr float kEffects = 1000;
inline constexpr float kBars = 2000;
inline constexpr float kTexts = 3000;

/// The base order of a row: row 0 is drawn over row 1, and so on.
constexpr int RowOrder(int row) {
    return -kRowStep * row;
}

/// A tile's sprite of that order, whose foot is at world height `y`. Sprites of one order are drawn farther first, as
/// they are sorted by their distance from the camera, which the board's tilt makes grow with the height.
constexpr float Tile(int order, float y) {
    return kTiles + static_cast<float>(order) - 0.001f * y;
}

/// A fighter's sprite of its own order `recorded` on a tile of `row`.
constexpr float Entity(float recorded, int row) {
    return kEntities + recorded + static_cast<float>(RowOrder(row));
}

/// For a pick-up or a mote whose foot is at world height `y`: between the rows, as a fighter's foot would be there.
/// `foreshortening` is the board's, which brings its rows closer together.
constexpr float Standing(float y, float foreshortening) {
    return kEntities - static_cast<float>(kRowStep) * (y / foreshortening - HexMetrics::kStandingOffset.Y) /
                           HexMetrics::kRowDistance;
}

} // namespace BoardOrder
