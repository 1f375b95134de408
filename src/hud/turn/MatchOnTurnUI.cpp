/*
 * Points at the fighter on turn and runs a banner for each player's turn, with the end-turn button
 * held back while it plays. Announce, called on each turn change, first clears what the last
 * banner left, then moves the pointer and starts BannerRoutine. A cinematic interrupts a running
 * banner, and the return to free play announces the turn afresh.
 */
#include "hud/turn/MatchOnTurnUI.h"

#include "entities/contracts/IEntity.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "skills/SkillEnums.h"

void MatchOnTurnUI::OnCreate() {
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([self = Ref<MatchOnTurnUI>(this)] {
            if (self)
                self->MakeFirstBannerAhead();
        });
    MatchState& match = *Find<MatchState>();
    match.OnTurnChanged.Subscribe(this, &MatchOnTurnUI::Announce);
    match.OnPlayStateChanged.Subscribe(this, &MatchOnTurnUI::OnPlayStateChanged);
    match.OnMatchEnded.Subscribe(this, &MatchOnTurnUI::Hide);
}

void MatchOnTurnUI::MakeFirstBannerAhead() {
    const MatchState& match = *Find<MatchState>();
    // Before the first round, the first fighter to have joined takes the first turn.
    const std::vector<Ref<IEntity>> fighters = match.GetAliveEntities();
    if (!match.IsMatchStarted() && !fighters.empty() && fighters.front()->IsPlayer())
        m_TurnPanel.Set(BannerOf(*fighters.front()));
    m_TurnPanel.MakeHeld();
}

ui::Props MatchOnTurnUI::BannerOf(const IEntity& player) {
    const Ref<IEntity> me = Find<MatchState>()->GetMyAlivePlayerEntity();
    return {{"text", player.IsMine() ? "Your Turn" : player.GetName()},
            {"color", EntityDataWorldUI::GetTargetColor(me ? player.GetTargetType(*me) : TargetType::None)}};
}

void MatchOnTurnUI::Hide() {
    // Stopping the routine skips its last step, so EndBanner has to be called here or the end-turn
    // button would stay held.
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
    // A fighter drawn without its world panel gets no pointer.
    m_PointedAt = entity->Get<EntityDataWorldUI>();
    if (m_PointedAt)
        m_PointedAt->ShowTurnPointer(true);
    if (entity->IsPlayer())
        Start(BannerRoutine(entity));
}

Routine MatchOnTurnUI::BannerRoutine(Ref<IEntity> player) {
    m_IsTurnRoutineOngoing = true;
    Find<TurnButtonHandler>()->DisableTurnButton(true);
    m_TurnPanel.Set(BannerOf(*player));
    m_TurnPanel.Show();
    co_await m_TurnPanelAnim.PlayToEnd();
    EndBanner();
}

void MatchOnTurnUI::EndBanner() {
    m_TurnPanel.Hide();
    m_IsShowingCinematic = false;
    // The exchange clears the flag as it reads it, so one banner withdraws one request, and a Hide
    // with no banner up withdraws none that another caller made.
    if (std::exchange(m_IsTurnRoutineOngoing, false))
        Find<TurnButtonHandler>()->DisableTurnButton(false);
}

void MatchOnTurnUI::OnPlayStateChanged(MatchPlayState state) {
    if (state == MatchPlayState::Cinematic && m_IsTurnRoutineOngoing) {
        // The flag for the running banner and the button's request both stay set: Announce
        // withdraws them through Hide once play is free again.
        m_IsShowingCinematic = true;
        StopAllRoutines();
        m_TurnPanel.Hide();
    } else if (state == MatchPlayState::Free && m_IsShowingCinematic) {
        Announce();
    }
}
