#include "board/camera/CameraGestures.h"

#include "board/BoardControls.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

#include <algorithm>

namespace {

/// The least change of size that a zoom step makes.
constexpr float kMinZoomStep = 0.01f;

} // namespace

void CameraDrag::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &CameraDrag::OnTouch);
}

void CameraDrag::OnTouch(const Touch& touch) {
    if (InputState::IsLocked())
        return;
    switch (touch.Phase) {
    case TouchPhase::Began:
        m_PreviousHitPosition = Camera::Main().ScreenToWorld(touch.Position);
        break;
    case TouchPhase::Moved:
        if (m_PreviousHitPosition)
            Swipe(touch.Position);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        m_PreviousHitPosition.reset();
        m_IsSwiping = false;
        break;
    }
}

void CameraDrag::Swipe(Vec2 finger) {
    Camera& camera = Camera::Main();
    const Vec2 hit = camera.ScreenToWorld(finger);
    const Vec2 anchor = *m_PreviousHitPosition;
    // Smaller moves add up until they pass the dead zone.
    if (std::abs(anchor.X - hit.X) <= MinSwipeDist && std::abs(anchor.Y - hit.Y) <= MinSwipeDist)
        return;
    // The grabbed point goes back under the finger, but the middle of the view stays over the board.
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    const Vec2 wanted = camera.Position + (anchor - hit);
    const auto [origin, size] = board->GetBounds();
    camera.Position = board->IsMapCreated() ? Vec2{std::clamp(wanted.X, origin.X, origin.X + size.X),
                                                   std::clamp(wanted.Y, origin.Y, origin.Y + size.Y)}
                                            : wanted;
    m_PreviousHitPosition = camera.ScreenToWorld(finger);
    m_IsSwiping = true;
}

void CameraZoom::OnCreate() {
    Input::Current().OnPinch.Subscribe(this, &CameraZoom::OnPinch);
}

void CameraZoom::OnPinch(float factor) {
    // A pinch waits until a drag has let go.
    if (const Ref<CameraDrag> drag = Find<CameraDrag>(); drag && drag->IsSwiping())
        return;
    const BoardControls& controls = BoardControls::Get();
    Camera& camera = Camera::Main();
    float size = camera.GetOrthographicSize();
    const float amount = size / factor - size;
    if (std::abs(amount) <= kMinZoomStep || (amount < 0 && size > controls.MaxCameraSize) ||
        (amount > 0 && size < controls.MinCameraSize))
        return;
    size = std::clamp(size + amount * controls.ZoomSpeed, controls.MinCameraSize, controls.MaxCameraSize);
    camera.SetOrthographicSize(size);
    OnZoom.Raise(size);
}
