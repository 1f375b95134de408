#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A ripple under the finger: each press leaves a copy of its own, which ends itself.
class UIPressEffect : public Component {
public:
    /// How long a copy stays before it switches itself off and goes.
    static constexpr int CopySeconds = 1;

private:
    void OnCreate() override { Input::Current().OnAnyTouch.Subscribe(this, &UIPressEffect::OnTouch); }
    void OnTouch(const Touch& touch);
};

/// One press's ripple, drawn over the interface. Its view is kept for the next press when it goes.
class PressRipple : public Component {
public:
    explicit PressRipple(Vec2 position) : m_Position(position) {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    Vec2 m_Position;
    ui::View m_View{"foundation/effects/PressEffect.qml", ui::Layer::Alert};
    ui::Clip m_Ripple{m_View, "ripple"};
};
