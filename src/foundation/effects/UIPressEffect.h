#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A ripple under the finger.
class UIPressEffect : public Component {
    void OnCreate() override { Input::Current().OnAnyTouch.Subscribe(this, &UIPressEffect::OnTouch); }

    void OnTouch(const Touch& touch) {
        if (touch.Phase != TouchPhase::Began)
            return;
        m_View.Set({{"x", touch.Position.X}, {"y", touch.Position.Y}});
        m_View.Show();
        m_Ripple.Play();
    }

    ui::View m_View{"foundation/effects/PressEffect.qml", ui::Layer::Alert};
    ui::Clip m_Ripple{m_View, "ripple"};
};
