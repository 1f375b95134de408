#include "board/camera/CameraGestures.h"

#include "board/BoardControls.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

#include <algorithm>

namespace {

/// The least change of size that a zoom step makes.
constexpr float kMinZoomStep = 0.01f;
/// A notch of the wheel, as an amount of zoom.
constexpr float kWheelNotch = 0.1f;

bool HasEnded(const Touch& finger) {
    return finger.Phase == TouchPhase::Ended || finger.Phase == TouchPhase::Cancelled;
}

} // namespace

void CameraDrag::OnCreate() {
    // Before the pinch hears of the same fingers: a finger that lifts from a pinch must find it still in progress, so
    // that the drag goes on from the other without a jump.
    Input::Current().OnWorldFingers.Subscribe(this, &CameraDrag::OnFingers);
}

void CameraDrag::OnFingers(const std::vector<Touch>& fingers) {
    if (std::ranges::all_of(fingers, HasEnded))
        m_IsSwiping = false;
    if (InputState::IsLocked())
        return;
    const Ref<CameraZoom> zoom = Find<CameraZoom>();
    const bool isZooming = zoom && zoom->IsZooming();
    const Camera& camera = Camera::Main();
    if (fingers.size() == 1 && !isZooming) {
        const Touch& finger = fingers.front();
        if (finger.Phase == TouchPhase::Began) {
            m_PreviousHitPosition = camera.ScreenToWorld(finger.Position);
            m_HasSwipeBeginning = true;
        } else if (finger.Phase == TouchPhase::Moved && m_HasSwipeBeginning) {
            Swipe(finger.Position);
        }
    } else if (fingers.size() == 2 && (m_IsSwiping || isZooming)) {
        // The finger that stays holds the board from here on.
        if (HasEnded(fingers[0]))
            m_PreviousHitPosition = camera.ScreenToWorld(fingers[1].Position);
        else if (HasEnded(fingers[1]))
            m_PreviousHitPosition = camera.ScreenToWorld(fingers[0].Position);
    }
}

void CameraDrag::Swipe(Vec2 finger) {
    Camera& camera = Camera::Main();
    const Vec2 hit = camera.ScreenToWorld(finger);
    const Vec2 anchor = m_PreviousHitPosition;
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
    Input::Current().OnWorldFingers.Subscribe(this, &CameraZoom::OnFingers);
    Input::Current().OnWheel.Subscribe(this, &CameraZoom::OnWheel);
}

void CameraZoom::OnFingers(const std::vector<Touch>& fingers) {
    if (fingers.size() != 2) {
        m_IsZooming = false;
        return;
    }
    // A pinch waits until a drag has let go of every finger.
    if (const Ref<CameraDrag> drag = Find<CameraDrag>(); drag && drag->IsSwiping())
        return;
    m_IsZooming = true;
    const auto& [first, second] = std::tie(fingers[0], fingers[1]);
    const float before = ((first.Position - first.Delta) - (second.Position - second.Delta)).Length();
    const float now = (first.Position - second.Position).Length();
    Zoom((before - now) / 10, kPinchFactor);
    if (HasEnded(first) || HasEnded(second))
        m_IsZooming = false;
}

void CameraZoom::OnWheel(float notches) {
    // Turning the wheel away from the player comes closer.
    Zoom(-notches * kWheelNotch, kWheelFactor);
}

void CameraZoom::Zoom(float amount, float factor) {
    const BoardControls& controls = BoardControls::Get();
    Camera& camera = Camera::Main();
    const float size = camera.GetOrthographicSize();
    if (std::abs(amount) <= kMinZoomStep || (amount < 0 && size > controls.MaxCameraSize) ||
        (amount > 0 && size < controls.MinCameraSize))
        return;
    const float zoomed =
        std::clamp(size + amount * factor * controls.ZoomSpeed, controls.MinCameraSize, controls.MaxCameraSize);
    camera.SetOrthographicSize(zoomed);
    OnZoom.Raise(zoomed);
}
