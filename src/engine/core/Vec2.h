#pragma once

#include <cmath>

/// A point or offset: in the world in units with y up, on the screen in canvas pixels with y down.
struct Vec2 {
    float X = 0;
    float Y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float Length() const { return std::sqrt(X * X + Y * Y); }
};

/// An upright rectangle.
struct Rect {
    Vec2 Origin;
    Vec2 Size;

    Vec2 Centre() const { return Origin + Size / 2; }
};
