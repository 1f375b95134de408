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
constexpr float kSizeTolerance = 0.001f;
constexpr float kPositionTolerance = 0.05f;

} // namespace

void MatchImpactEffects::OnCreate() {
    if (GamePreferences::IsDeathEffectsEnabled())
        Find<MatchState>()->OnEntityDied.Subscribe(this, &MatchImpactEffects::OnEntityDied);
}

void MatchImpactEffects::OnDestroy() {
    Time::SetScale(1);
}

void MatchImpactEffects::OnEntityDied(int entityId) {
    const Ref<IEntity> victim = MatchState::FindEntity(entityId);
    if (victim && !m_DeathCamera.IsRunning())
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
    const Vec2 lean = tile - Find<CameraAdjust>()->GetFittedPosition();
    co_await MoveCamera({std::clamp(lean.X, kLeanMin.X, kLeanMax.X), std::clamp(lean.Y, kLeanMin.Y, kLeanMax.Y)},
                        kCameraSizeMultiplier);

    m_FrameGlowHide.Play();
    Time::SetScale(1);
    co_await MoveCamera({}, 1);
    m_FrameGlow.Hide();
}

Routine MatchImpactEffects::MoveCamera(Vec2 offset, float sizeFactor) {
    // The move keeps its own state, so a finger that drags the camera meanwhile can't keep it from arriving.
    const Ref<CameraAdjust> fit = Find<CameraAdjust>();
    Vec2 currentOffset = Camera::Main().Position - fit->GetFittedPosition();
    float currentFactor = fit->GetFittedZoom() / Camera::Main().Zoom;
    Vec2 moveVelocity;
    float zoomVelocity = 0;

    for (bool hasArrived = false; !hasArrived;) {
        co_await NextFrame();
        currentOffset = Math::SmoothDamp(currentOffset, offset, moveVelocity, kSmoothTime);
        currentFactor = Math::SmoothDamp(currentFactor, sizeFactor, zoomVelocity, kSmoothTime);
        hasArrived = std::abs(currentFactor - sizeFactor) < kSizeTolerance &&
                     (currentOffset - offset).Length() < kPositionTolerance;
        Camera::Main().Position = fit->GetFittedPosition() + (hasArrived ? offset : currentOffset);
        Camera::Main().Zoom = fit->GetFittedZoom() / (hasArrived ? sizeFactor : currentFactor);
    }
}
