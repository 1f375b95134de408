#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The frame that holds the HUD. It shows from the start of the match to its result, and gives way to cinematics.
class MatchPlayStateHandlerUI : public Component {
private:
    void OnCreate() override;

    ui::View m_View{"hud/frame/MatchPlayStateHandlerUI.qml", ui::Layer::Hud};
};
