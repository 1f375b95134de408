/*
 * Lets the local player end a turn, by a click or when the timer runs out. Two states are kept
 * apart: m_IsShown says whether the button is offered, while IsInteractable says whether it can be
 * pressed, from the request count, movement, the hold after a cast and the play state.
 * RefreshTurnButton sends both to the view, so a change to either has to be followed by it. A
 * click must pass IsInteractable, but the timer goes straight to ChangeMyTurn.
 */
#include "hud/turn/TurnButtonHandler.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "match/timing/TurnDuration.h"
#include "skills/casting/MatchPlayerSkills.h"

namespace {

constexpr float kCastHoldSeconds = 0.8f;

bool IsLocalPlayer(Ref<IEntity> entity) {
    return entity && entity->IsPlayer() && entity->IsMine();
}

} // namespace

void TurnButtonHandler::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_View);
    m_MatchState = Find<MatchState>();
    m_MatchState->OnTurnChanged.Subscribe(this, &TurnButtonHandler::OnTurnChanged);
    m_MatchState->OnBeforeTurnEnds.Subscribe(this, &TurnButtonHandler::EndCastHold);
    m_MatchState->OnPlayStateChanged.Subscribe(this, &TurnButtonHandler::RefreshTurnButton);
    m_MatchState->OnMatchEnded.Subscribe(this, &TurnButtonHandler::OnMatchEnded);
    Find<MatchPlayerSkills>()->OnSkillLaunched.Subscribe(this, &TurnButtonHandler::OnSkillLaunched);
    if (const Ref<TurnDuration> timer = Find<TurnDuration>()) {
        timer->OnTurnDurationEnded.Subscribe(
            this, [this](bool myTurn) { myTurn ? ChangeMyTurn() : m_MatchState->SetNextTurn(); });
    }
    m_TurnButton.OnClicked.Subscribe(this, &TurnButtonHandler::ChangeTurnClick);
    m_View.Show();
}

void TurnButtonHandler::ChangeTurnClick() {
    const Ref<TurnDuration> timer = Find<TurnDuration>();
    if (timer && timer->GetSecondsRemaining() <= DurToBlockChange) {
        Log::Info("[PlayerEndTurn] ChangeTurnClick: Block");
        return;
    }
    if (!IsInteractable())
        return;
    m_PressEffect.Play();
    ChangeMyTurn();
}

void TurnButtonHandler::ForceChangeTurn() {
    m_MatchState->SetNextTurn();
}

void TurnButtonHandler::ChangeMyTurn() {
    const Ref<IEntity> onTurn = m_MatchState->GetEntityOnTurn();
    if (!onTurn)
        return;
    if (!IsLocalPlayer(onTurn)) {
        Log::Info("[PlayerEndTurn] ChangeTurn: Not my turn!");
        return;
    }
    // The first call clears m_IsShown, so a second one in the same turn does not pass on another
    // turn.
    if (!m_IsShown)
        return;
    // Hidden before the turn passes: if SetNextTurn raises OnTurnChanged at once, that handler's
    // choice for the new turn must come last.
    ActivateTurnButton(false);
    m_MatchState->SetNextTurn();
    OnTurnChangeClicked.Raise();
}

void TurnButtonHandler::DisableTurnButton(bool disable) {
    // Two requests make 2, and one withdrawal leaves 1, so the button stays held until both are
    // withdrawn. Without the floor a surplus withdrawal would give -1, which IsInteractable does
    // not take for free.
    m_DisableRequests = std::max(0, m_DisableRequests + (disable ? 1 : -1));
    RefreshTurnButton();
}

void TurnButtonHandler::ActivateTurnButton(bool activate) {
    m_IsShown = activate;
    RefreshTurnButton();
}

bool TurnButtonHandler::IsInteractable() const {
    return m_DisableRequests == 0 && !m_IsMoving && !m_IsHeldAfterCast &&
           m_MatchState->PlayState() == MatchPlayState::Free;
}

bool TurnButtonHandler::CanChangeTurn(const IEntity& entityOnTurn) const {
    return IsInteractable() || !entityOnTurn.IsPlayer();
}

void TurnButtonHandler::RefreshTurnButton() {
    m_View.Set({{"offered", m_IsShown}, {"ready", IsInteractable()}});
}

void TurnButtonHandler::OnTurnChanged(int turnId) {
    const Ref<IEntity> entity = m_MatchState->GetEntity(turnId);
    if (IsLocalPlayer(entity))
        TrackEntity(*entity);
    if (entity)
        RefreshOnTurnText(*entity);
    ActivateTurnButton(IsLocalPlayer(entity));
}

void TurnButtonHandler::RefreshOnTurnText(const IEntity& entityOnTurn) {
    const Ref<IEntity> me = m_MatchState->GetMyAlivePlayerEntity();
    // With no living fighter of one's own to compare with, whoever is on turn counts as an enemy.
    const TargetType side = me ? entityOnTurn.GetTargetType(*me) : TargetType::Enemy;
    const char* text = side == TargetType::Enemy ? "ENEMY'S TURN" : side == TargetType::Ally ? "ALLY'S TURN" : "";
    m_View.Set({{"whoseTurn", text}, {"side", EnumName(side)}});
}

void TurnButtonHandler::TrackEntity(IEntity& entity) {
    if (m_TrackedEntity) {
        m_TrackedEntity->GetMovement()->OnMoveChanged.Unsubscribe(this);
        m_TrackedEntity->GetHitpoints()->OnWeDied.Unsubscribe(this);
    }
    m_TrackedEntity = &entity;
    // A move flag left by the former fighter would hold the button, as its events no longer arrive
    // to clear it.
    m_IsMoving = false;
    entity.GetMovement()->OnMoveChanged.Subscribe(this, [this](bool moving) {
        m_IsMoving = moving;
        RefreshTurnButton();
    });
    entity.GetHitpoints()->OnWeDied.Subscribe(this, &TurnButtonHandler::OnPlayerOnTurnDied);
}

void TurnButtonHandler::OnPlayerOnTurnDied() {
    m_TrackedEntity = nullptr;
    ActivateTurnButton(false);
}

void TurnButtonHandler::OnSkillLaunched() {
    // A cast during a hold neither restarts nor lengthens it, since the hold itself makes the
    // button not interactable.
    if (!IsInteractable())
        return;
    m_IsHeldAfterCast = true;
    m_CastHold = After(kCastHoldSeconds, [this] { EndCastHold(); });
    RefreshTurnButton();
}

void TurnButtonHandler::EndCastHold() {
    // Called also before a turn ends, with the timer perhaps still running: left alone, it would
    // cut short a later hold.
    m_CastHold.Stop();
    m_IsHeldAfterCast = false;
    RefreshTurnButton();
}

void TurnButtonHandler::OnMatchEnded() {
    // A later turn change would otherwise offer the button again and write over the closing text.
    m_MatchState->OnTurnChanged.Unsubscribe(this);
    m_MatchState->OnMatchEnded.Unsubscribe(this);
    ActivateTurnButton(false);
    m_View.Set({{"whoseTurn", "MATCH ENDED"}, {"side", ""}});
}
