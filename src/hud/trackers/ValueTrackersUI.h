#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

class IEntity;

/// The hit, action and movement points of whichever of the player's fighters was last on turn.
class ValueTrackersUI : public Component {
private:
    void OnCreate() override;
    void OnTurnChanged();
    void Refresh();

    Ref<IEntity> m_TrackedEntity;
    /// Owns the subscriptions to the tracked fighter, which end when it is replaced.
    std::optional<Tracked> m_Tracking;
    ui::View m_View{"hud/trackers/ValueTrackersUI.qml", BattleDocks::Hud};
    ui::Bar m_HP{m_View, "hpTracker"};
    ui::Bar m_AP{m_View, "apTracker"};
    ui::Bar m_MP{m_View, "mpTracker"};
};
