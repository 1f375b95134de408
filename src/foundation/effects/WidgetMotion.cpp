/*
 * Animates widgets by writing properties of their view. Rotation and texture offset are written on
 * each update, the dissolve runs in a routine that waits for frames, and the fade toggles on a
 * repeating timer. The colour copy happens once each time its component is enabled.
 */
#include "foundation/effects/WidgetMotion.h"

#include "engine/core/Time.h"

#include <cmath>

void RotateUI::OnUpdate() {
    // The eighth step reaches 360, which `fmod` turns back into 0, so the angle stays below 360
    // however long the widget spins.
    m_Angle = std::fmod(m_Angle + StepDegrees, 360.0f);
    m_Transform.Set("rotation", m_Angle);
}

Vec2 TextureOffsetScroller::Offset() const {
    return m_Direction * (static_cast<float>(Time::Now()) * m_Speed);
}

void TextureOffsetScroller::OnUpdate() {
    const Vec2 offset = Offset();
    m_Image.Set({{"textureOffsetX", offset.X}, {"textureOffsetY", offset.Y}});
}

void FadeInImage::OnEnable() {
    // Enabled again in mid-fade, the old routine would go on writing the same progress as the new
    // one.
    m_Fade.Stop();
    m_Fade = Start(Fade(-1));
}

Routine FadeInImage::Fade(float goal) {
    // A goal of -1 gives target 0 and a start at 1: at speed 1 and 0.25 seconds a frame, progress
    // runs 1, 0.75, 0.5, 0.25, 0.
    const float target = goal > 0 ? 1 : 0;
    float progress = 1 - target;
    m_Image.Set({{"dissolving", true}, {"dissolveProgress", progress}});
    while (goal > 0 ? progress < 0.999f : progress > 0) {
        co_await NextFrame();
        progress += goal * Time::Delta() * m_Speed;
        m_Image.Set("dissolveProgress", progress);
    }
    // The last step can overshoot, as 0.1 - 0.25 = -0.15 does, so the exact target is written at
    // the end.
    m_Image.Set({{"dissolveProgress", target}, {"dissolving", false}});
}

void ColorDissolveEffectUI::OnStart() {
    // Cancelled with the component.
    Every(m_Start, m_RepeatRate, [this] { Toggle(); });
}

void ColorDissolveEffectUI::Toggle() {
    m_IsFadedOut = !m_IsFadedOut;
    m_EffectHandler.Set("fadedOut", m_IsFadedOut);
}

OnEnableCopyImageColor::OnEnableCopyImageColor(ui::View& view, std::string particles, std::string parentRenderer)
    : m_ParticleSystem(view, std::move(particles)) {
    if (!parentRenderer.empty())
        m_ParentRenderer.emplace(view, std::move(parentRenderer));
}

void OnEnableCopyImageColor::OnEnable() {
    // Colours come as "#rrggbb", or "#aarrggbb" when not opaque.
    const std::string tint =
        (m_ParentRenderer ? m_ParentRenderer->Get("tint") : m_ParticleSystem.GetOfParentSprite("tint")).Text();
    const std::string own = m_ParticleSystem.Get("color").Text();
    if (tint.size() != 7 && tint.size() != 9)
        return;
    const std::string alpha = own.size() == 9 ? own.substr(1, 2) : "";
    // The last six digits leave out the tint's own alpha: a burst of "#80ffffff" under a tint of
    // "#ff102030" becomes "#80102030".
    m_ParticleSystem.Set("color", "#" + alpha + tint.substr(tint.size() - 6));
}
