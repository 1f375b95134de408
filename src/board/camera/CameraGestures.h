#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

/// Lets the player drag the board with one finger, though never out of sight. A drag goes on from the finger that
/// stays when one of two lifts.
class CameraDrag : public Component {
public:
    /// In world units, on either axis: a finger must move this far from where it held the board to move the camera.
    static constexpr float MinSwipeDist = 0.13f;

    /// A drag has moved the camera since no finger last touched.
    bool IsSwiping() const { return m_IsSwiping; }

private:
    void OnCreate() override;
    void OnFingers(const std::vector<Touch>& fingers);
    void Swipe(Vec2 finger);

    bool m_HasSwipeBeginning = false;
    /// The point of the board that the finger held when the camera last moved.
    Vec2 m_PreviousHitPosition;
    bool m_IsSwiping = false;
};

/// Lets the player zoom with a pinch or the wheel, between the camera sizes that the board's controls give.
class CameraZoom : public Component {
public:
    /// A pinch's factor on the change of the distance between the fingers, and the wheel's on its notches.
    static constexpr float kPinchFactor = 1;
    static constexpr float kWheelFactor = 60;

    /// With the new size, after every step of a zoom.
    Event<float> OnZoom;

    /// Two fingers are pinching.
    bool IsZooming() const { return m_IsZooming; }

private:
    void OnCreate() override;
    void OnFingers(const std::vector<Touch>& fingers);
    void OnWheel(float notches);
    /// Grows the camera by `amount` × `factor`, when it is not already beyond the bound it would go toward.
    void Zoom(float amount, float factor);

    bool m_IsZooming = false;
};
