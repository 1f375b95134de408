#pragma once

/// The pauses, in seconds, that let the player follow what the computer does.
namespace AIHelper {

inline constexpr float TurnWaitTime = 0.65f;
inline constexpr float CastWaitTime = 0.9f;
inline constexpr float MoveWaitTime = 0.3f;
/// After a cast that a personality makes by a rule of its own.
inline constexpr float SpecialCastWaitTime = 1;

} // namespace AIHelper
