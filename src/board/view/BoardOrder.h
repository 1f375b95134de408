#pragma once

/// What is drawn over what in a match, as orders of `WorldView`s.
namespace BoardOrder {

inline constexpr float kContour = -3000;
inline constexpr float kGround = -2000;
/// The shade over the board while a skill is aimed, and the ground of the tiles it reaches, which stands before it.
inline constexpr float kShade = -1600;
inline constexpr float kGroundBeforeShade = -1300;
/// Things that lie flat on the tiles.
inline constexpr float kDecals = -1000;
inline constexpr float kEffects = 1000;
inline constexpr float kBars = 2000;
inline constexpr float kTexts = 3000;

/// For a figure or pick-up whose feet are at world height `y`: the lower on the screen, the nearer.
constexpr float Standing(float y) {
    return -y;
}

} // namespace BoardOrder
