#include "skills/effects/SkyMissile.h"

#include "board/view/BoardOrder.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/world/Camera.h"

#include <cmath>
#include <numbers>

namespace {

/// The missile template's tuning: how far to either side and how high above its target it starts, in world units, how
/// quickly it closes in and how fast it may go, in world units a second, and how much longer each missile of a volley
/// waits than the one before it.
struct Tuning {
    float OffsetX = 2;
    float Lowest = 5;
    float Highest = 7;
    float SmoothTime = 0.1f;
    float MaxSpeed = 40;
    float RepeatSeconds = 0.5f;
};
constexpr Tuning kTuning;

} // namespace

SkyMissile::SkyMissile(SceneObject& target, int repeat, float burstHeight, std::string ramp)
    : m_AimedAt(&target), m_Repeat(repeat), m_BurstHeight(burstHeight), m_Ramp(std::move(ramp)) {}

void SkyMissile::Launch(SceneObject& target, int repeat, float burstHeight, const std::string& ramp) {
    const Vec2 start = target.Position() + Vec2{Looks().Range(-kTuning.OffsetX, kTuning.OffsetX),
                                                Looks().Range(kTuning.Lowest, kTuning.Highest)};
    Instantiate("SkyMissile", [&](SceneObject& missile) {
        missile.SetPosition(start);
        missile.Add<SkyMissile>(target, repeat, burstHeight, ramp);
    });
}

void SkyMissile::OnCreate() {
    m_View.Set("ramp", m_Ramp);
    m_View.SetOrder(BoardOrder::kEffects);
    m_View.Follow(Object());
    Start(WaitItsTurn());
}

Routine SkyMissile::WaitItsTurn() {
    if (m_Repeat > 0)
        co_await Seconds(static_cast<float>(m_Repeat) * kTuning.RepeatSeconds);
    else
        co_await NextFrame();
    // The template has no launch sound.
    m_Target = m_AimedAt;
    m_IsTargetSet = true;
}

void SkyMissile::OnUpdate() {
    if (!m_Target || m_Target->IsDestroyed()) {
        if (m_IsTargetSet)
            Object().Destroy();
        return;
    }
    const Vec2 goal = m_Target->Position();
    if ((goal - Object().Position()).Length() <= GoalDistance)
        return Arrive();
    const Vec2 next =
        Math::SmoothDamp(Object().Position(), goal, m_CurrentVelocity, kTuning.SmoothTime, kTuning.MaxSpeed);
    const Vec2 step = next - Object().Position();
    if (step.Length() > 0)
        m_View.Set("heading", std::atan2(step.Y, step.X) * 180 / std::numbers::pi);
    Object().SetPosition(next);
}

void SkyMissile::Arrive() {
    WorldEffect::Play("skills/effects/BurstEffect.qml", m_Target->Position() + Vec2{0, m_BurstHeight},
                      {{"ramp", m_Ramp}, {"unitPixels", Camera::kPixelsPerUnit}, {"z", BoardOrder::kEffects}});
    Object().Destroy();
}
