#pragma once

/// The docks that the frame of a match offers.
namespace BattleDocks {

/// Fills the screen. What is in it fades away during the start screen, a cinematic and the result.
inline constexpr const char* Hud = "battle.hud";

} // namespace BattleDocks
