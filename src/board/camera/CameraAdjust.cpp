#include "board/camera/CameraAdjust.h"

#include "board/BoardControls.h"
#include "board/grid/HexMetrics.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/MatchState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kOpeningFactor = 0.8f;
constexpr float kCinematicFactor = 0.9f;
/// An aspect this close to the default one counts as it.
constexpr float kAspectTolerance = 0.01f;
// A damped value never quite arrives, so it is aimed a little past its goal.
constexpr float kOvershoot = 0.05f;

} // namespace

float CameraAdjust::ChooseSize(const Sizes& sizes, float aspect) {
    if (aspect > HighestHighestAspectRatio)
        return sizes.HighestHighest;
    if (aspect > HighestAspectRatio)
        return sizes.Highest;
    if (aspect > HighAspectRatio)
        return sizes.High;
    if (aspect < LowAspectRatio)
        return sizes.Low;
    return std::abs(aspect - DefaultAspectRatio) > kAspectTolerance ? sizes.Other : sizes.Default;
}

float CameraAdjust::GetFittedZoom() const {
    Camera fitted;
    fitted.SetOrthographicSize(m_InitializedOrtoSize);
    return fitted.Zoom;
}

void CameraAdjust::OnCreate() {
    m_Sizes = BoardControls::Get().CameraSizes;
    m_UseWiderView = BoardControls::Get().UseWiderView;
    m_Headroom = BoardControls::Get().Headroom;
    if (const Ref<EntitySpawner> spawner = Find<EntitySpawner>())
        spawner->OnEntitySpawned.Subscribe(this, &CameraAdjust::MakeRoomFor);
    Find<MatchState>()->OnPlayStateChanged.Subscribe(this, &CameraAdjust::OnPlayStateChanged);
    m_MapCreator = Find<HexMapCreator>();
    m_MapCreator->OnHexMapCreated.Subscribe(this, &CameraAdjust::PlaceOverBoard);
    Adjust();
}

void CameraAdjust::OnUpdate() {
    // A phone's screen keeps its shape for the whole match, but a window may change it at any time, and the board
    // fitted to the old shape would then lie partly off the screen.
    if (Camera::ScreenSize() != m_FittedScreen) {
        Adjust();
        PlaceOverBoard();
    }
}

void CameraAdjust::PlaceOverBoard() {
    if (!m_MapCreator->IsMapCreated())
        return;
    // Over the middle of the board, and lowered so that it sits between the HUD's top and its skill bar.
    const BoardControls& controls = BoardControls::Get();
    const float pixelsPerUnit = Camera::kPixelsPerUnit * GetFittedZoom();
    m_CameraPos =
        m_MapCreator->GetBounds().Centre() - Vec2{0, (controls.MarginBottom - controls.MarginTop) / 2 / pixelsPerUnit};
    Camera::Main().Position = m_CameraPos;
}

void CameraAdjust::MakeRoomFor(const IEntity& fighter) {
    const float overhang = fighter.GetFigure()->GetHeight() + HexMetrics::kStandingOffset.Y - HexMetrics::kHeight / 2 +
                           BoardControls::Get().NameRoom;
    if (overhang <= m_Headroom)
        return;
    m_Headroom = overhang;
    Adjust();
    PlaceOverBoard();
}

float CameraAdjust::GetRoomyOrtoSize(float size) const {
    // The table's sizes leave room above the top row for a fighter of ordinary height, but a giant there would have
    // its head, its name and its hit points off the screen; for one, the view grows just enough to show them.
    if (!m_MapCreator->IsMapCreated() || m_Headroom <= BoardControls::Get().Headroom)
        return size;
    const BoardControls& controls = BoardControls::Get();
    const Rect board = m_MapCreator->GetBounds();
    const float over = board.Origin.Y + board.Size.Y + m_Headroom - board.Centre().Y;
    return std::max(size, over / (1 - (controls.MarginBottom - controls.MarginTop) / Camera::ScreenSize().Y));
}

void CameraAdjust::Adjust() {
    Camera& camera = Camera::Main();
    m_FittedScreen = Camera::ScreenSize();
    const float aspect = Camera::Aspect();
    float size = ChooseSize(m_Sizes, aspect);
    if (m_UseWiderView)
        size *= BigMapFactor;

    m_DefaultHeight = size;
    m_CameraPos = camera.Position;
    m_DefaultWidth = 2 * size;
    if (m_MaintainWidth) {
        camera.SetOrthographicSize(GetRoomyOrtoSize(m_DefaultWidth / aspect));
        camera.Position = m_CameraPos + Vec2{0, (m_DefaultHeight - camera.GetOrthographicSize()) * m_AdaptPosition};
    } else {
        camera.SetOrthographicSize(GetRoomyOrtoSize(size));
        camera.Position = m_CameraPos + Vec2{(m_DefaultWidth - size * aspect) * m_AdaptPosition, 0};
    }
    m_InitializedOrtoSize = camera.GetOrthographicSize();
    // So that the zoom returned to later is the very one that the stored size gives.
    camera.SetOrthographicSize(m_InitializedOrtoSize);
    Log::Info("[CameraAdjust] Default Size: {}", m_InitializedOrtoSize);
}

void CameraAdjust::OnPlayStateChanged(MatchPlayState state) {
    if (state == MatchPlayState::Cinematic) {
        m_IsShowingCinematic = true;
        StopAllRoutines();
        Start(CameraZoomInRoutine(m_Sizes.SmoothTime, 1, kCinematicFactor));
    } else if (state == MatchPlayState::Free && m_IsShowingCinematic) {
        StopAllRoutines();
        Start(CameraZoomOutRoutine(m_Sizes.SmoothTime, kCinematicFactor, 1));
        m_IsShowingCinematic = false;
    }
}

Routine CameraAdjust::CameraZoomInRoutine(float smooth, float factorStart, float factorEnd) {
    Camera::Main().SetOrthographicSize(m_InitializedOrtoSize * factorStart);
    return DampSizeRoutine(smooth, m_InitializedOrtoSize * factorEnd, -kOvershoot,
                           [target = m_InitializedOrtoSize * factorEnd](float size) { return size > target; });
}

Routine CameraAdjust::CameraZoomOutRoutine(float smooth, float factorStart, float factorEnd) {
    Camera::Main().SetOrthographicSize(m_InitializedOrtoSize * factorStart);
    return DampSizeRoutine(smooth, m_InitializedOrtoSize * factorEnd, kOvershoot,
                           [target = m_InitializedOrtoSize * factorEnd](float size) { return size < target; });
}

Routine CameraAdjust::CameraZoomOutRoutine() {
    return CameraZoomOutRoutine(m_Sizes.SmoothTime, kOpeningFactor, 1);
}

Routine CameraAdjust::CameraZoomToDefault(float currentFactor) {
    Log::Info("[CameraAdjust] Zoom in camera");
    return CameraZoomInRoutine(m_Sizes.SmoothTime, currentFactor, 1);
}

Routine CameraAdjust::DampSizeRoutine(float smooth, float target, float overshoot,
                                      std::function<bool(float size)> isFarSide) {
    // Another component may be running this, and may outlive the camera.
    const Ref<CameraAdjust> self = this;
    while (self && isFarSide(Camera::Main().GetOrthographicSize())) {
        co_await NextFrame();
        if (!self)
            co_return;
        Camera& camera = Camera::Main();
        camera.SetOrthographicSize(
            Math::SmoothDamp(camera.GetOrthographicSize(), target + overshoot, m_Velocity, smooth));
    }
    if (self)
        Camera::Main().SetOrthographicSize(target);
}
