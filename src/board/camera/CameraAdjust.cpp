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

#include <algorithm>

namespace {

constexpr float kOpeningFactor = 0.8f;
/// The closest that a cinematic comes, where the screen has room.
constexpr float kCinematicFactor = 0.9f;
// A damped value never quite arrives, so it is aimed a little past its goal.
constexpr float kOvershoot = 0.05f;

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
    const float overhang = fighter.GetFigure()->GetHeight() + HexMetrics::kStandingOffset.Y - HexMetrics::kHeight / 2 +
                           BoardControls::Get().NameRoom;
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

    // A cinematic hides the HUD and puts bars over the top and the bottom of the screen. Whoever speaks must stay in
    // sight with the name over its head, so the camera comes only as close as the whole board fits between the bars.
    const Vec2 framed =
        m_FittedScreen - Vec2{2 * controls.CinematicMarginSide, 2 * (controls.CinematicBarHeight + controls.MarginTop)};
    const float cinematicPixels =
        std::min({pixelsPerUnit / kCinematicFactor, framed.X / board.Size.X, framed.Y / board.Size.Y});
    m_Cinematic = {board.Centre(), pixelsPerUnit / cinematicPixels};

    Frame(m_IsShowingCinematic ? m_Cinematic : Shot{m_FittedPosition});
}

void CameraAdjust::Frame(const Shot& shot) const {
    Camera::Main().Position = shot.Position;
    Camera::Main().Zoom = m_FittedZoom / shot.Factor;
}

CameraAdjust::Shot CameraAdjust::Current() const {
    return {Camera::Main().Position, m_FittedZoom / Camera::Main().Zoom};
}

void CameraAdjust::OnPlayStateChanged(MatchPlayState state) {
    const bool isCinematic = state == MatchPlayState::Cinematic;
    if (state == MatchPlayState::Spectator || isCinematic == m_IsShowingCinematic)
        return;
    m_IsShowingCinematic = isCinematic;
    StopAllRoutines();
    // From wherever the player had dragged or zoomed to; the fitted view afterwards.
    const Shot from = Current();
    Start(EaseRoutine(BoardControls::Get().ZoomSmoothTime, [this, from](float progress) {
        const Shot& to = m_IsShowingCinematic ? m_Cinematic : Shot{m_FittedPosition};
        Frame({from.Position + (to.Position - from.Position) * progress,
               from.Factor + (to.Factor - from.Factor) * progress});
    }));
}

Routine CameraAdjust::CameraZoomOutRoutine() {
    return CameraZoomRoutine(BoardControls::Get().ZoomSmoothTime, kOpeningFactor, 1);
}

Routine CameraAdjust::CameraZoomRoutine(float smoothTime, float factorStart, float factorEnd) {
    return EaseRoutine(smoothTime, [this, factorStart, factorEnd](float progress) {
        Camera::Main().Zoom = m_FittedZoom / (factorStart + (factorEnd - factorStart) * progress);
    });
}

Routine CameraAdjust::EaseRoutine(float smoothTime, std::function<void(float progress)> apply) {
    // Another component may be running this, and may outlive the camera.
    const Ref<CameraAdjust> self = this;
    float velocity = 0;
    for (float progress = 0; self && progress < 1;) {
        apply(progress);
        co_await NextFrame();
        progress = Math::SmoothDamp(progress, 1 + kOvershoot, velocity, smoothTime);
    }
    if (self)
        apply(1);
}
