#pragma once

#include "engine/scene/Component.h"
#include "hud/frame/BattleDocks.h"
#include "hud/statuses/StatusListUI.h"

struct StacksRemovedResult;

/// Lists the statuses of whichever of the player's fighters has had the turn last.
class MatchEntityStatusTrackerUI : public Component {
private:
    void OnCreate() override;
    void OnTurnChanged();
    void TrackEntity(const Ref<IEntity>& entity);
    void OnStacksRemoved(IEntity& entity, StatusType type, const StacksRemovedResult& result);

    Ref<IEntity> m_TrackedEntity;
    ui::View m_View{"hud/statuses/MatchEntityStatusTrackerUI.qml", BattleDocks::Hud};
    StatusListUI m_List{m_View, "myStatus"};
};
