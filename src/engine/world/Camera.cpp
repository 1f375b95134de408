/*
 * Converts between world units, with y up, and canvas pixels, with y down, from the camera's
 * position and zoom. One unit covers `kPixelsPerUnit * Zoom` pixels.
 */
#include "engine/world/Camera.h"

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/ui/Display.h"

Camera& Camera::Main() {
    return AppState<Camera>();
}

Vec2 Camera::ScreenSize() {
    const ui::Display* display = Engine::Current().Display();
    return display ? display->CanvasSize() : ui::kDesignSize;
}

float Camera::GetOrthographicSize() const {
    return ScreenSize().Y / (2 * kPixelsPerUnit * Zoom);
}

// The inverse of the getter: on a canvas 750 high, size 10 gives zoom 1 and size 5 gives zoom 2.
// The size is a divisor, so it must not be zero.
void Camera::SetOrthographicSize(float size) {
    Zoom = ScreenSize().Y / (2 * kPixelsPerUnit * size);
}

float Camera::Aspect() {
    return ScreenSize().X / ScreenSize().Y;
}

// With the camera at the origin, zoom 1 and a canvas of 1280x640, the point (2, 1) is offset by
// (75, 37.5) and lands at (715, 282.5).
Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Vec2 offset = (point - Position) * (kPixelsPerUnit * Zoom);
    return ScreenSize() / 2 + Vec2{offset.X, -offset.Y};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Vec2 offset = (point - ScreenSize() / 2) / (kPixelsPerUnit * Zoom);
    return Position + Vec2{offset.X, -offset.Y};
}
