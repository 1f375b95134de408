#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's one clock, stepped sixty times a second, and the wall clock beside it.
namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kStep = 1.0f / kFramesPerSecond;

/// Scaled seconds of this frame.
float Delta();
/// Scaled seconds since the start.
double Now();
/// Seconds since the start, whatever the scale.
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The wall clock. Safe on any thread.
UtcTime UtcNow();
void ShiftWallClock(std::chrono::milliseconds shift);

/// With a `wallClockStart` the wall clock follows the frames; without, it is the machine's.
void Reset(std::optional<UtcTime> wallClockStart);
void Advance();

} // namespace Time
