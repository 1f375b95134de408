#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The frame that holds the HUD. It shows from the start of the match to its result, and gives way to cinematics.
class MatchPlayStateHandlerUI : public Component {
public:
    /// How opaque the backgrounds of the HUD are in the running mode.
    static float GetHUDAlpha();

private:
    void OnCreate() override;

    ui::View m_View{"hud/frame/MatchPlayStateHandlerUI.qml", ui::Layer::Hud};
};
