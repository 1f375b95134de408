#include "board/camera/CameraSetup.h"

#include "engine/world/Camera.h"

float CameraSetup::GetOrthographicSize(float aspect) {
    const float size = TargetHeight / 2 / PixelsToUnits;
    const float targetAspect = TargetWidth / TargetHeight;
    return aspect >= targetAspect ? size : size * targetAspect / aspect;
}

void CameraSetup::OnCreate() {
    // The scene's pixels are the world's at zoom 1, and its layout is centred on the origin.
    Camera& camera = Camera::Main();
    camera.Position = {};
    camera.SetOrthographicSize(GetOrthographicSize(Camera::Aspect()) / Camera::kPixelsPerUnit);
}
