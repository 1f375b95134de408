#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The sparks that drift over the board until the match begins.
class PreMatchEffects : public Component {
private:
    void OnCreate() override;
    Routine FadeOut();

    ui::View m_View{"hud/effects/PreMatchEffects.qml", ui::Layer::Hud};
    ui::Clip m_Fade{m_View, "fade"};
};
