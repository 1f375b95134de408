#include "hud/trackers/ValueTrackersUI.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "hud/frame/HUDTransparencyHandler.h"
#include "match/referee/MatchState.h"

void ValueTrackersUI::OnCreate() {
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &ValueTrackersUI::OnTurnChanged);
    m_View.Set("backdropOpacity", HUDTransparencyHandler::GetHUDAlpha());
}

void ValueTrackersUI::OnTurnChanged() {
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    if (!entity || !entity->IsPlayer() || !entity->IsMine() || entity == m_TrackedEntity)
        return;
    m_TrackedEntity = entity;
    Tracked* tracking = &m_Tracking.emplace();
    const auto refresh = [this] { Refresh(); };
    entity->OnAPChanged.Subscribe(tracking, refresh);
    entity->OnMPChanged.Subscribe(tracking, refresh);
    entity->GetHitpoints()->OnHPChanged.Subscribe(tracking, refresh);
    Refresh();
    m_View.Show();
}

void ValueTrackersUI::Refresh() {
    const IEntityHitpoints& hitpoints = *m_TrackedEntity->GetHitpoints();
    m_HP.SetValue(std::max(0, hitpoints.GetCurrent()), hitpoints.GetMax());
    m_AP.SetValue(m_TrackedEntity->GetCurrentAP(), m_TrackedEntity->GetMaxAP());
    m_MP.SetValue(m_TrackedEntity->GetCurrentMP(), m_TrackedEntity->GetMaxMP());
}
