#include "hud/statuses/MatchEntityStatusTrackerUI.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"

void MatchEntityStatusTrackerUI::OnCreate() {
    if (!GamePreferences::IsStatusListEnabled())
        return;
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &MatchEntityStatusTrackerUI::OnTurnChanged);
    // Shown by the first turn, which has much else to make.
    IMatchOpening::MakeAhead(*this, m_View);
}

void MatchEntityStatusTrackerUI::OnTurnChanged() {
    const Ref<IEntity> onTurn = Find<MatchState>()->GetEntityOnTurn();
    if (onTurn && onTurn->IsPlayer() && onTurn->IsMine())
        TrackEntity(onTurn);
    Refresh();
}

void MatchEntityStatusTrackerUI::TrackEntity(Ref<IEntity> entity) {
    if (m_TrackedEntity)
        m_TrackedEntity->GetStatuses()->OnChanged.Unsubscribe(this);
    m_TrackedEntity = entity;
    entity->GetStatuses()->OnChanged.Subscribe(this, &MatchEntityStatusTrackerUI::Refresh);
    m_View.Show();
}

void MatchEntityStatusTrackerUI::Refresh() {
    if (m_TrackedEntity)
        m_List.Show(*m_TrackedEntity);
}
