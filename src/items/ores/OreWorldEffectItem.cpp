/*
 * Launch creates a scene object at the starting point and gives it this component, whose routine
 * then moves it until it is destroyed. The view only follows the object, so all motion comes from
 * Fly.
 */
#include "items/ores/OreWorldEffectItem.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/audio/GameAudio.h"

#include <numbers>

namespace {

constexpr float kTossSeconds = 0.4f;
constexpr float kTossSpeed = 5;
constexpr float kMaxTossAngle = std::numbers::pi_v<float> / 4;
constexpr float kSmoothTime = 0.22f;
constexpr float kMaxSpeed = 14;
constexpr float kSpeedSpread = 0.2f;
constexpr float kRequiredDistance = 1;
constexpr Vec2 kTargetOffset{0, 1};

} // namespace

void OreWorldEffectItem::Launch(std::string sprite, std::string trailColor, Vec2 from, Ref<SceneObject> target) {
    Instantiate("Collected piece", [&](SceneObject& object) {
        object.SetPosition(from);
        object.Add<OreWorldEffectItem>(sprite, trailColor, target);
    });
}

OreWorldEffectItem::OreWorldEffectItem(std::string sprite, std::string trailColor, Ref<SceneObject> target)
    : m_Target(std::move(target)) {
    m_View.Set({{"sprite", std::move(sprite)}, {"trailColor", std::move(trailColor)}});
}

void OreWorldEffectItem::OnCreate() {
    m_View.Follow(Object());
}

void OreWorldEffectItem::OnStart() {
    Start(Fly());
}

Routine OreWorldEffectItem::Fly() {
    SceneObject& piece = Object();
    const float maxSpeed = kMaxSpeed + Looks().Range(-kSpeedSpread, kSpeedSpread);
    // Zero points straight up, because sine feeds x and cosine y; the limit is 45 degrees to
    // either side. At speed 5 for 0.4 seconds the toss covers about 2 units.
    const float angle = Looks().Range(-kMaxTossAngle, kMaxTossAngle);
    Vec2 velocity = Vec2{std::sin(angle), std::cos(angle)} * kTossSpeed;
    for (float tossed = 0; tossed < kTossSeconds; tossed += Time::Delta()) {
        piece.SetPosition(piece.Position() + velocity * Time::Delta());
        co_await NextFrame();
    }
    // The goal is read again each frame, so a moving target is followed. If the target goes away,
    // the piece is destroyed without the sound.
    while (m_Target) {
        const Vec2 goal = m_Target->Position() + kTargetOffset;
        if ((goal - piece.Position()).Length() < kRequiredDistance) {
            GameAudio::PlaySound("pick-up");
            break;
        }
        // The toss's velocity is handed on to the smoothing, so the flight starts from the motion
        // the piece already has.
        piece.SetPosition(Math::SmoothDamp(piece.Position(), goal, velocity, kSmoothTime, maxSpeed));
        co_await NextFrame();
    }
    piece.Destroy();
}
