#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"

#include <optional>

/// Turns a widget 45 degrees a frame, while it is enabled: a step a frame, not a speed.
class RotateUI : public Component {
public:
    static constexpr float StepDegrees = 45;

    RotateUI(ui::View& view, std::string widget) : m_Transform(view, std::move(widget)) {}

    float Angle() const { return m_Angle; }

private:
    void OnUpdate() override;

    ui::Widget m_Transform;
    float m_Angle = 0;
};

/// Slides the texture of a widget's image along a direction: its offset (`textureOffsetX`, `textureOffsetY`), in
/// texture widths, is the time since the start times the speed times the direction.
class TextureOffsetScroller : public Component {
public:
    TextureOffsetScroller(ui::View& view, std::string image, Vec2 direction, float speed = 0.5f)
        : m_Image(view, std::move(image)), m_Direction(direction), m_Speed(speed) {}

    Vec2 Offset() const;

private:
    void OnUpdate() override;

    ui::Widget m_Image;
    Vec2 m_Direction;
    float m_Speed;
};

/// Fades a widget out and back in, again and again: the first change after `start` seconds, then one every
/// `repeatRate`.
class ColorDissolveEffectUI : public Component {
public:
    ColorDissolveEffectUI(ui::View& view, std::string image, float start = 1, float repeatRate = 3)
        : m_EffectHandler(view, std::move(image)), m_Start(start), m_RepeatRate(repeatRate) {}

    bool IsFadedOut() const { return m_IsFadedOut; }

private:
    void OnStart() override;
    void Toggle();

    /// Its `fadedOut` property starts the widget's own fade either way.
    ui::Widget m_EffectHandler;
    float m_Start;
    float m_RepeatRate;
    bool m_IsFadedOut = false;
};

/// Makes a widget appear by dissolving it in whenever it is switched on, over 1 ÷ `speed` seconds: its
/// `dissolveProgress` goes from 1 (gone) to 0 (whole) a frame at a time, and `dissolving` is set while it does.
class FadeInImage : public Component {
public:
    FadeInImage(ui::View& view, std::string image, float speed = 1) : m_Image(view, std::move(image)), m_Speed(speed) {}

    bool IsFading() const { return m_Fade.IsRunning(); }

private:
    void OnEnable() override;
    /// Towards whole for a `goal` below 0, towards gone above it.
    Routine Fade(float goal);

    ui::Widget m_Image;
    float m_Speed;
    RoutineHandle m_Fade;
};

/// Gives a burst of particles the colour of the sprite it sits on whenever it is switched on: the sprite's `tint`,
/// red, green and blue, with the burst's own alpha, into the burst's `color`. Without a sprite named, the sprite is
/// the nearest of the burst's ancestors that draws one.
class OnEnableCopyImageColor : public Component {
public:
    OnEnableCopyImageColor(ui::View& view, std::string particles, std::string parentRenderer = {});

    /// As the burst shows it now.
    std::string ParticleColour() const { return m_ParticleSystem.Get("color").Text(); }

private:
    void OnEnable() override;

    std::optional<ui::Widget> m_ParentRenderer;
    ui::Widget m_ParticleSystem;
};
