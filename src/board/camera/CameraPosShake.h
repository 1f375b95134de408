#pragma once

#include "engine/scene/Component.h"

/// Shakes the camera when a blow lands.
class CameraPosShake : public Component {
public:
    /// `amount` is the step of each frame, in world units; the steps add up. Ignored while a shake runs.
    void ShakeCamera(float amount, float duration);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine ShakeRoutine(float amount, float duration);

    RoutineHandle m_Shake;
    Vec2 m_ShakenFrom;
};
