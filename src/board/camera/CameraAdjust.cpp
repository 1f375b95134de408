#include "board/camera/CameraAdjust.h"

#include "board/BoardControls.h"
#include "board/grid/HexMetrics.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Math.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kOpeningFactor = 0.8f;
constexpr float kCinematicFactor = 0.9f;
// A damped value never quite arrives, so it is aimed a little past its goal.
constexpr float kOvershoot = 0.007f;

} // namespace

void CameraAdjust::OnCreate() {
    m_Headroom = BoardControls::Get().Headroom;
    Find<EntitySpawner>()->OnEntitySpawned.Subscribe(this, &CameraAdjust::MakeRoomFor);
    m_MapCreator = Find<HexMapCreator>();
    m_MapCreator->OnHexMapCreated.Subscribe(this, &CameraAdjust::Adjust);
    Find<MatchState>()->OnPlayStateChanged.Subscribe(this, &CameraAdjust::OnPlayStateChanged);
}

void CameraAdjust::OnUpdate() {
    if (m_MapCreator->IsMapCreated() && Camera::ScreenSize() != m_FittedScreen)
        Adjust();
}

void CameraAdjust::OnDestroy() {
    Camera::Main() = {};
}

void CameraAdjust::MakeRoomFor(const IEntity& fighter) {
    const float overhang = fighter.GetFigure()->GetHeight() + HexMetrics::kStandingOffset.Y - HexMetrics::kHeight / 2;
    if (overhang <= m_Headroom)
        return;
    m_Headroom = overhang;
    Adjust();
}

void CameraAdjust::Adjust() {
    const BoardControls& controls = BoardControls::Get();
    Rect board = m_MapCreator->GetBounds();
    board.Size.Y += m_Headroom;

    m_FittedScreen = Camera::ScreenSize();
    const Vec2 free = m_FittedScreen - Vec2{2 * controls.MarginSide, controls.MarginTop + controls.MarginBottom};
    const float pixelsPerUnit = std::min(free.X / board.Size.X, free.Y / board.Size.Y);
    m_FittedZoom = pixelsPerUnit / Camera::kPixelsPerUnit;
    m_FittedPosition = board.Centre() - Vec2{0, (controls.MarginBottom - controls.MarginTop) / 2 / pixelsPerUnit};

    Camera::Main().Position = m_FittedPosition;
    Camera::Main().Zoom = m_FittedZoom / (m_IsShowingCinematic ? kCinematicFactor : 1);
}

void CameraAdjust::OnPlayStateChanged(MatchPlayState state) {
    const bool isCinematic = state == MatchPlayState::Cinematic;
    if (state == MatchPlayState::Spectator || isCinematic == m_IsShowingCinematic)
        return;
    m_IsShowingCinematic = isCinematic;
    StopAllRoutines();
    const float smoothTime = BoardControls::Get().ZoomSmoothTime;
    Start(isCinematic ? CameraZoomRoutine(smoothTime, 1, kCinematicFactor)
                      : CameraZoomRoutine(smoothTime, kCinematicFactor, 1));
}

Routine CameraAdjust::CameraZoomOutRoutine() {
    return CameraZoomRoutine(BoardControls::Get().ZoomSmoothTime, kOpeningFactor, 1);
}

Routine CameraAdjust::CameraZoomRoutine(float smoothTime, float factorStart, float factorEnd) {
    // Another component may be running this, and may outlive the camera.
    const Ref<CameraAdjust> self = this;
    const float direction = factorEnd > factorStart ? 1 : -1;
    float velocity = 0;
    for (float factor = factorStart; self && (factorEnd - factor) * direction > 0;) {
        Camera::Main().Zoom = m_FittedZoom / factor;
        co_await NextFrame();
        factor = Math::SmoothDamp(factor, factorEnd + kOvershoot * direction, velocity, smoothTime);
    }
    if (self)
        Camera::Main().Zoom = m_FittedZoom / factorEnd;
}
