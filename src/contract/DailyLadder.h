#pragma once

/// The rules of the daily login rewards that the game and the server share.
namespace DailyLadder {

/// This many hours between two daily resets break the streak.
inline constexpr int kHoursToBreakStreak = 48;

} // namespace DailyLadder
