/*
 * Loads a scene with a CameraSetup at several window shapes and checks that the camera shows the
 * whole target area, centred, with no more room than the shape forces. The window is resized and
 * stepped before the scene loads, so the setup meets the new size.
 */
#include "board/camera/CameraSetup.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"

#include <QQuickWindow>

namespace {

using CameraSetupTest = ScreenTest;

TEST_F(CameraSetupTest, AScreenOfAnyShapeKeepsTheWhole1024By600InSightAndFillsOneSide) {
    for (const QSize window : {QSize(1024, 600), QSize(1280, 720), QSize(1280, 960), QSize(2520, 1080)}) {
        GetDriver().Display().Window().resize(window);
        Step();
        // Moved off centre first, or the check for a zero position would prove nothing.
        Camera::Main().Position = {5, 5};
        LoadScene([](SceneBuilder& scene) { scene.Add<CameraSetup>(); });
        const Camera& camera = Camera::Main();
        // In the scene's pixels, which are the world's at zoom 1.
        const Vec2 seen = Camera::ScreenSize() / camera.Zoom;
        const std::string shape = std::to_string(window.width()) + "x" + std::to_string(window.height());
        EXPECT_GE(seen.X, CameraSetup::TargetWidth - 0.01f) << shape;
        EXPECT_GE(seen.Y, CameraSetup::TargetHeight - 0.01f) << shape;
        // The smaller ratio belongs to the side that fits exactly.
        EXPECT_NEAR(std::min(seen.X / CameraSetup::TargetWidth, seen.Y / CameraSetup::TargetHeight), 1, 1e-4f) << shape;
        EXPECT_EQ(camera.Position, Vec2{}) << shape;
    }
    // The size is half the visible height: 600 / 2 = 300, while at 4:3 the full width of 1024
    // needs a height of 768, so 384.
    EXPECT_FLOAT_EQ(CameraSetup::GetOrthographicSize(1024.0f / 600), 300);
    EXPECT_FLOAT_EQ(CameraSetup::GetOrthographicSize(4.0f / 3), 384);
}

} // namespace
