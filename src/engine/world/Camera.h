#pragma once

#include "engine/core/Vec2.h"

/// The orthographic view of the world. At zoom 1 a tile of 2.56 units is 96 canvas pixels wide.
struct Camera {
    static constexpr float kPixelsPerUnit = 37.5f;

    /// The world point at the centre of the screen.
    Vec2 Position;
    float Zoom = 1;

    static Camera& Main();
    /// In canvas pixels: at least 1280x640, and wider or taller as the window is.
    static Vec2 ScreenSize();

    /// Half the height of the view, in world units: the other way of telling the zoom.
    float GetOrthographicSize() const;
    void SetOrthographicSize(float size);
    /// Of the screen: its width over its height.
    static float Aspect();

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
};
