#include "hud/turn/MatchOnTurnUI.h"

#include "entities/contracts/IEntity.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "skills/SkillEnums.h"

void MatchOnTurnUI::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_TurnPanel);
    MatchState& match = *Find<MatchState>();
    match.OnTurnChanged.Subscribe(this, &MatchOnTurnUI::Announce);
    match.OnPlayStateChanged.Subscribe(this, &MatchOnTurnUI::OnPlayStateChanged);
    match.OnMatchEnded.Subscribe(this, &MatchOnTurnUI::Hide);
}

void MatchOnTurnUI::Hide() {
    StopAllRoutines();
    EndBanner();
}

void MatchOnTurnUI::Announce() {
    Hide();
    if (m_PointedAt)
        m_PointedAt->ShowTurnPointer(false);
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    if (!entity)
        return;
    m_PointedAt = entity->Get<EntityDataWorldUI>();
    m_PointedAt->ShowTurnPointer(true);
    if (entity->IsPlayer())
        Start(BannerRoutine(entity));
}

Routine MatchOnTurnUI::BannerRoutine(Ref<IEntity> player) {
    m_IsTurnRoutineOngoing = true;
    Find<TurnButtonHandler>()->DisableTurnButton(true);
    const Ref<IEntity> me = Find<MatchState>()->GetMyAlivePlayerEntity();
    m_TurnPanel.Set({{"text", player->IsMine() ? "Your Turn" : player->GetName()},
                     {"color", EntityDataWorldUI::GetTargetColor(me ? player->GetTargetType(*me) : TargetType::None)}});
    m_TurnPanel.Show();
    co_await m_TurnPanelAnim.PlayToEnd();
    EndBanner();
}

void MatchOnTurnUI::EndBanner() {
    m_TurnPanel.Hide();
    m_IsShowingCinematic = false;
    if (std::exchange(m_IsTurnRoutineOngoing, false))
        Find<TurnButtonHandler>()->DisableTurnButton(false);
}

void MatchOnTurnUI::OnPlayStateChanged(MatchPlayState state) {
    if (state == MatchPlayState::Cinematic && m_IsTurnRoutineOngoing) {
        m_IsShowingCinematic = true;
        StopAllRoutines();
        m_TurnPanel.Hide();
    } else if (state == MatchPlayState::Free && m_IsShowingCinematic) {
        Announce();
    }
}
