#include "board/camera/CameraPosShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "skills/effects/SkillCues.h"

#include <numbers>

namespace {

/// A point in the unit circle, but never a level one, which would hardly be seen.
Vec2 RandomJolt() {
    const float angle = Looks().Range(0.0f, 2 * std::numbers::pi_v<float>);
    Vec2 jolt = Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Looks().Value());
    if (std::abs(jolt.Y) < 0.1f)
        jolt.Y = Looks().Range(0.3f, 1.0f);
    return jolt;
}

} // namespace

void CameraPosShake::OnCreate() {
    SkillCues::Current().OnShake.Subscribe(this, &CameraPosShake::ShakeCamera);
}

void CameraPosShake::OnDisable() {
    if (m_Shake.IsRunning())
        Camera::Main().Position = m_ShakenFrom;
}

void CameraPosShake::ShakeCamera(float amount, float duration) {
    if (!m_Shake.IsRunning())
        m_Shake = Start(ShakeRoutine(amount, duration));
}

Routine CameraPosShake::ShakeRoutine(float amount, float duration) {
    // Whatever moves the camera meanwhile, a drag too, is undone when the shake ends.
    m_ShakenFrom = Camera::Main().Position;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Camera::Main().Position += RandomJolt() * amount;
        co_await NextFrame();
    }
    Camera::Main().Position = m_ShakenFrom;
}
