#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// The number of the round, which throbs red when the arena is about to shrink.
class RoundTrackerUI : public Component {
public:
    void Refresh(int round);

private:
    void OnCreate() override;

    ui::View m_View{"hud/order/RoundTrackerUI.qml", BattleDocks::Hud, ui::Making::WithScene};
};
