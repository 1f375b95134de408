#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

/// Lets the player drag the board with one finger, though never out of sight.
class CameraDrag : public Component {
public:
    /// In world units, on either axis: a finger must move this far from where it held the board to move the camera.
    static constexpr float MinSwipeDist = 0.13f;

    /// A drag has moved the camera since no finger last touched.
    bool IsSwiping() const { return m_IsSwiping; }

private:
    void OnCreate() override;
    void OnTouch(const Touch& touch);
    void Swipe(Vec2 finger);

    /// The point of the board that the finger held when the camera last moved.
    std::optional<Vec2> m_PreviousHitPosition;
    bool m_IsSwiping = false;
};

/// Lets the player zoom with a pinch or the wheel, between the camera sizes that the board's controls give.
class CameraZoom : public Component {
public:
    /// With the new size, after every step of a zoom.
    Event<float> OnZoom;

private:
    void OnCreate() override;
    void OnPinch(float factor);
};
