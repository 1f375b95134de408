/*
 * Plays a short camera move for a fighter's death, one death at a time. A routine takes an action
 * hold on the match and waits until no other action is under way. It then slows time, shows the
 * glow and leans the camera towards the tile, and afterwards brings the camera home. One
 * `CameraGlide` passes through both moves, so the second starts with the position and speed that
 * the first left.
 */
#include "hud/effects/MatchImpactEffects.h"

#include "board/camera/CameraAdjust.h"
#include "board/view/BoardOrder.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kSmoothTime = 0.2f;
constexpr float kCameraSizeMultiplier = 0.92f;
constexpr float kSlowMotion = 0.8f;
/// How far the camera may lean towards the tile, in world units.
constexpr Vec2 kLeanMin{-2, -1};
constexpr Vec2 kLeanMax{2, 2};
constexpr float kMaxSpeedSize = 20;
constexpr float kMaxSpeedPosition = 20;
/// In units of the camera's orthographic size.
constexpr float kSizeTolerance = 0.01f;
constexpr float kPositionTolerance = 0.5f;

} // namespace

void MatchImpactEffects::OnCreate() {
    Time::SetScale(1);
    // The setting is read once, here; a later change has no effect on a component that already
    // exists.
    if (GamePreferences::IsDeathEffectsEnabled())
        Find<MatchState>()->OnEntityDied.Subscribe(this, &MatchImpactEffects::OnEntityDied);
}

void MatchImpactEffects::OnDestroy() {
    // The time scale is global, so a scene torn down in the middle of a lean would otherwise leave
    // the slow motion on.
    Time::SetScale(1);
}

void MatchImpactEffects::OnEntityDied(int entityId) {
    const Ref<IEntity> victim = MatchState::FindEntity(entityId);
    // A death during a running death camera gets no effect of its own; it is not queued.
    if (!victim || m_DeathCamera.IsRunning())
        return;
    // What may still run from an earlier death is the fade of the glow. Left alone, it would hide
    // the glow in the middle of the new lean.
    StopAllRoutines();
    m_DeathCamera = Start(DeathCameraRoutine(victim->Object().Position()));
}

Routine MatchImpactEffects::DeathCameraRoutine(Vec2 tile) {
    const Ref<MatchState> match = Find<MatchState>();
    const ActionHold hold(*match, SyncedAction::DeathEffect);
    co_await Until([match] { return match->IsOnlyActionOrEmpty(SyncedAction::DeathEffect); });

    WorldEffect::Play("hud/effects/DeathRays.qml", tile, {{"z", BoardOrder::kEffects}});
    GameAudio::PlaySound("hit-hard");
    m_FrameGlow.Show();
    m_FrameGlowShow.Play();
    Time::SetScale(kSlowMotion);
    // The lean is clamped on each axis by itself: a tile at (5, -3) from the fitted position gives
    // (2, -1).
    const Vec2 lean = tile - Find<CameraAdjust>()->GetFittedPosition();
    CameraGlide glide;
    glide.Offset = Camera::Main().Position - Find<CameraAdjust>()->GetFittedPosition();
    // Size is the inverse of zoom: with a fitted zoom of 2 and a camera at 2.5 the factor is 0.8,
    // and `MoveCamera` turns it back with 2 / 0.8.
    glide.SizeFactor = Find<CameraAdjust>()->GetFittedZoom() / Camera::Main().Zoom;
    co_await MoveCamera(glide, {std::clamp(lean.X, kLeanMin.X, kLeanMax.X), std::clamp(lean.Y, kLeanMin.Y, kLeanMax.Y)},
                        kCameraSizeMultiplier);

    // Started on its own, not awaited, so that the glow fades while the camera is already on its
    // way home.
    Start(HideGlowRoutine());
    Time::SetScale(1);
    co_await MoveCamera(glide, {}, 1);
    // Home is exact, whatever was left of the glide.
    Camera::Main().Position = Find<CameraAdjust>()->GetFittedPosition();
    Camera::Main().Zoom = Find<CameraAdjust>()->GetFittedZoom();
}

Routine MatchImpactEffects::HideGlowRoutine() {
    co_await m_FrameGlowHide.PlayToEnd();
    m_FrameGlow.Hide();
}

Routine MatchImpactEffects::MoveCamera(CameraGlide& glide, Vec2 offset, float sizeFactor) {
    // The glide keeps its own state, so a finger that drags the camera meanwhile can't keep it from arriving.
    const Ref<CameraAdjust> fit = Find<CameraAdjust>();
    const float fittedSize = fit->InitializedOrtoSize();
    for (bool hasArrived = false; !hasArrived;) {
        co_await NextFrame();
        glide.Offset = Math::SmoothDamp(glide.Offset, offset, glide.MoveVelocity, kSmoothTime, kMaxSpeedPosition);
        // The size glides in the camera's own units, in which its speed limit and tolerance are given.
        float size = glide.SizeFactor * fittedSize;
        size = Math::SmoothDamp(size, sizeFactor * fittedSize, glide.ZoomVelocity, kSmoothTime, kMaxSpeedSize);
        // A fitted size of zero would divide by zero; the factor then jumps straight to its goal.
        glide.SizeFactor = fittedSize > 0 ? size / fittedSize : sizeFactor;
        // Size and position must both be within tolerance.
        hasArrived = std::abs(sizeFactor * fittedSize - size) < kSizeTolerance &&
                     (glide.Offset - offset).Length() < kPositionTolerance;
        Camera::Main().Position = fit->GetFittedPosition() + glide.Offset;
        Camera::Main().Zoom = fit->GetFittedZoom() / glide.SizeFactor;
    }
}
