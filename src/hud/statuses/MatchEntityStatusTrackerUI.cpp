/*
 * Keeps a status list on the HUD in step with one fighter at a time. A turn change may move the
 * tracking to the local player's fighter on turn and then rebuilds the list, so an opponent's turn
 * leaves the last fighter in view. Between turns, the stack events of the tracked fighter touch a
 * single entry. With the preference off nothing is subscribed here.
 */
#include "hud/statuses/MatchEntityStatusTrackerUI.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/StatusData.h"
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
    if (!onTurn)
        return;
    if (onTurn->IsPlayer() && onTurn->IsMine() && onTurn.Get() != m_TrackedEntity.Get())
        TrackEntity(onTurn);
    // So the rounds left follow the round count.
    if (m_TrackedEntity)
        m_List.Show(*m_TrackedEntity);
}

void MatchEntityStatusTrackerUI::TrackEntity(const Ref<IEntity>& entity) {
    // Without this, stacks on the former fighter would still change the list that now shows
    // another one.
    if (m_TrackedEntity) {
        m_TrackedEntity->GetStatuses()->OnStackAdded.Unsubscribe(this);
        m_TrackedEntity->GetStatuses()->OnStacksRemoved.Unsubscribe(this);
    }
    m_TrackedEntity = entity;
    entity->GetStatuses()->OnStackAdded.Subscribe(
        this, [this](IEntity& fighter, StatusType type) { m_List.Refresh(fighter, type); });
    entity->GetStatuses()->OnStacksRemoved.Subscribe(this, &MatchEntityStatusTrackerUI::OnStacksRemoved);
    m_View.Show();
}

void MatchEntityStatusTrackerUI::OnStacksRemoved(IEntity& entity, StatusType type, const StacksRemovedResult& result) {
    if (!m_List.Has(type))
        return;
    // With 2 stacks left the entry is described anew; at 0 it goes.
    if (result.StacksLeft <= 0)
        m_List.Remove(type);
    else
        m_List.Refresh(entity, type);
}
