#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

/// Lets the player drag the board, though never out of sight.
class CameraDrag : public Component {
private:
    void OnCreate() override;
    void OnTouch(const Touch& touch);

    /// Where the finger was when it went down, or when it last moved the camera.
    std::optional<Vec2> m_Anchor;
    bool m_IsSwiping = false;
};

/// Lets the player zoom with a pinch or the wheel.
class CameraZoom : public Component {
private:
    void OnCreate() override;
    void OnPinch(float factor);
};
