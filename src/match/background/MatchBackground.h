#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The backdrop that fits the map's environment.
class MatchBackground : public Component {
private:
    void OnStart() override;

    ui::View m_View{"match/background/MatchBackground.qml", ui::Layer::Backdrop};
};
