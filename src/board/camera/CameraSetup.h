#pragma once

#include "engine/scene/Component.h"

/// Frames a scene whose world is laid out in pixels for a screen of 1024 × 600: all of that stays in sight, and a
/// screen of another shape sees more of one side of it.
class CameraSetup : public Component {
public:
    static constexpr float TargetWidth = 1024;
    static constexpr float TargetHeight = 600;
    static constexpr float PixelsToUnits = 1;

    /// Half the height that the view shows, in the scene's pixels, on a screen of aspect ratio `aspect`.
    static float GetOrthographicSize(float aspect);

private:
    void OnCreate() override;
};
