#include "board/camera/CameraGestures.h"

#include "board/BoardControls.h"
#include "board/camera/CameraAdjust.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/Camera.h"
#include "foundation/input/InputState.h"

#include <algorithm>

void CameraDrag::OnCreate() {
    Input::Current().OnWorldTouch.Subscribe(this, &CameraDrag::OnTouch);
}

void CameraDrag::OnTouch(const Touch& touch) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    if (touch.Phase != TouchPhase::Moved || InputState::IsLocked() || !board->IsMapCreated()) {
        m_Anchor = touch.Phase == TouchPhase::Began ? std::optional(touch.Position) : std::nullopt;
        m_IsSwiping = false;
        return;
    }
    if (!m_Anchor || (!m_IsSwiping && (touch.Position - *m_Anchor).Length() <= BoardControls::Get().TapSlop))
        return;

    Camera& camera = Camera::Main();
    const Vec2 wanted = camera.Position + camera.ScreenToWorld(*m_Anchor) - camera.ScreenToWorld(touch.Position);
    const auto [origin, size] = board->GetBounds();
    camera.Position = {std::clamp(wanted.X, origin.X, origin.X + size.X),
                       std::clamp(wanted.Y, origin.Y, origin.Y + size.Y)};
    m_Anchor = touch.Position;
    m_IsSwiping = true;
}

void CameraZoom::OnCreate() {
    Input::Current().OnPinch.Subscribe(this, &CameraZoom::OnPinch);
}

void CameraZoom::OnPinch(float factor) {
    const BoardControls& controls = BoardControls::Get();
    const float fitted = Find<CameraAdjust>()->GetFittedZoom();
    float& zoom = Camera::Main().Zoom;
    zoom = std::clamp(zoom * factor, fitted * controls.MinZoom, fitted * controls.MaxZoom);
}
