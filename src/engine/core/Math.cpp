/*
 * Rounds floats to integers and moves values towards a goal, by a limited step or as a damped
 * spring. The spring's velocity lives with the caller, who must pass the same variable on each
 * call.
 */
#include "engine/core/Math.h"

#include "engine/core/Time.h"

#include <algorithm>

int Math::RoundToInt(float value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

int Math::FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int Math::CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

float Math::MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 Math::MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = (to - from).Length();
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Math::SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float step = Time::Delta();
    // A far goal is pulled closer to limit the speed: with maxSpeed 10 and smoothTime 0.5 it lies
    // at most 5 away.
    const Vec2 goal = MoveTowards(from, to, maxSpeed * smoothTime);

    // The closed form of a critically damped spring: x(t) = (x0 + (v0 + w x0) t) e^(-w t).
    const Vec2 offset = from - goal;
    const Vec2 drift = (velocity + offset * stiffness) * step;
    const float decay = std::exp(-stiffness * step);
    velocity = (velocity - drift * stiffness) * decay;
    return goal + (offset + drift) * decay;
}

float Math::SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed) {
    Vec2 planarVelocity{velocity, 0};
    const Vec2 next = SmoothDamp(Vec2{from, 0}, Vec2{to, 0}, planarVelocity, smoothTime, maxSpeed);
    velocity = planarVelocity.X;
    return next.X;
}
