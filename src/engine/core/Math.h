#pragma once

#include "engine/core/Vec2.h"

#include <limits>

/// Rounding and easing shared by rules and motion.
namespace Math {

/// Rounds halves to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

/// One frame of critically damped motion that arrives in about `smoothTime` seconds. Keep `velocity` between calls.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit);
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed = kNoSpeedLimit);

} // namespace Math
