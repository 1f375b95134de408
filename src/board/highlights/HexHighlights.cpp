#include "board/highlights/HexHighlights.h"

#include "board/highlights/HexMoveHighlights.h"
#include "board/highlights/HexRangeHighlights.h"
#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"

void HexHighlights::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_MoveHighlights = Find<HexMoveHighlights>();
    m_RangeHighlights = Find<HexRangeHighlights>();

    m_MatchState->OnBeforeTurnEnds.Subscribe(this, &HexHighlights::OnBeforeTurnEnded);
    m_MatchState->OnAfterTurnChanged.Subscribe(this, &HexHighlights::OnAfterTurnChanged);
    m_MatchState->OnPlayStateChanged.Subscribe(this, &HexHighlights::OnPlayStateChanged);
    m_MatchState->OnEntityDied.Subscribe(this, &HexHighlights::RefreshMoves);
    // A display that waited out the fall that ended the match would light the board under the result.
    m_MatchState->OnMatchEnded.Subscribe(this, [this] {
        ShowNothing();
        UnTrackPlayer();
    });
    Find<HexMapState>()->OnHexDataChanged.Subscribe(this, &HexHighlights::RefreshMoves);

    const Ref<MatchPlayerSkills> skills = Find<MatchPlayerSkills>();
    skills->OnTargetModeActivated.Subscribe(this, &HexHighlights::ShowRange);
    skills->OnInspectModeActivated.Subscribe(this, &HexHighlights::ShowNothing);
    skills->OnBeforeSkillLaunched.Subscribe(this, &HexHighlights::ShowNothing);
    skills->OnMoveModeActivated.Subscribe(this, &HexHighlights::OnMoveModeActivated);
    // The end-turn button hides them at once, though the turn may only end once what is under way is over.
    if (const Ref<TurnButtonHandler> endTurn = Find<TurnButtonHandler>())
        endTurn->OnTurnChangeClicked.Subscribe(this, &HexHighlights::ShowNothing);
}

void HexHighlights::OnBeforeTurnEnded() {
    // What is lit stays so until the next turn begins, unless the end-turn button has put it out.
    const Ref<IEntity> onTurn = m_MatchState->GetEntityOnTurn();
    if (onTurn && onTurn->IsPlayer() && onTurn->IsMine())
        UnTrackPlayer();
}

void HexHighlights::OnAfterTurnChanged() {
    // A turn that passed without its end, as when the fighter on turn fell, leaves its tracking behind.
    UnTrackPlayer();
    const Ref<IEntity> entity = m_MatchState->GetEntityOnTurn();
    if (entity && entity->IsPlayer() && entity->IsMine()) {
        TrackPlayer(*entity);
        ShowMoves(false);
    } else if (entity) {
        ShowNothing();
    }
}

void HexHighlights::OnPlayStateChanged(MatchPlayState state) {
    const Ref<IEntity> onTurn = m_MatchState->GetEntityOnTurn();
    if (!onTurn || !onTurn->IsPlayer() || !onTurn->IsMine())
        return;
    // A cinematic or a spectated stretch only hides them: what was shown is shown again once play is free.
    if (state == MatchPlayState::Free)
        ShowMoves(false);
    else
        HideHighlights();
}

void HexHighlights::TrackPlayer(IEntity& entity) {
    m_TrackedPlayer = &entity;
    entity.OnMPChanged.Subscribe(this, &HexHighlights::RefreshMoves);
    entity.GetHitpoints()->OnWeDied.Subscribe(this, [this] { OnWeDied(); });
    entity.GetMovement()->OnWeTeleported.Subscribe(this, [this] { ShowMoves(false); });
    entity.GetMovement()->OnMoveChanged.Subscribe(this, &HexHighlights::OnMoveStateChanged);
}

void HexHighlights::UnTrackPlayer() {
    if (const Ref<IEntity> entity = std::exchange(m_TrackedPlayer, nullptr)) {
        entity->OnMPChanged.Unsubscribe(this);
        entity->GetHitpoints()->OnWeDied.Unsubscribe(this);
        entity->GetMovement()->OnWeTeleported.Unsubscribe(this);
        entity->GetMovement()->OnMoveChanged.Unsubscribe(this);
    }
}

void HexHighlights::ShowMoves(bool showCache) {
    HideHighlights();
    if (!showCache)
        m_MoveHighlights->ForgetCache();
    if (const Ref<IEntity> player = GetActingPlayer()) {
        m_Mode = HighlightMode::Move;
        m_MoveHighlights->ShowHighlights(*player);
    } else {
        Log::Info("[HexHighlights] RestrictShowHighlight: Move");
    }
}

// The reach is computed again when the hero's move points, the tiles or the living change while it is shown: a passive
// that answers the end of a walk, or a death that frees a tile, comes after the display has started, and would leave
// lit tiles that can't be reached or unlit ones that can.
void HexHighlights::RefreshMoves() {
    m_MoveHighlights->ForgetCache();
    if (m_Mode == HighlightMode::Move)
        ShowMoves(false);
}

void HexHighlights::ShowRange(const ScriptableSkill& skill, Hex& sourceHex) {
    HideHighlights();
    if (const Ref<IEntity> player = GetActingPlayer()) {
        m_Mode = HighlightMode::Skill;
        m_RangeHighlights->ShowHighlights(*player, sourceHex, skill);
    } else {
        Log::Info("[HexHighlights] RestrictShowHighlight: Skill");
    }
}

void HexHighlights::ShowNothing() {
    HideHighlights();
    m_Mode = HighlightMode::None;
}

void HexHighlights::HideHighlights() {
    m_MoveHighlights->Stop();
    m_RangeHighlights->StopAllRoutines();
    for (const Ref<HexComponent>& view : Find<HexMapCreator>()->GetHexComponents())
        view->HideHighlight();
}

Ref<IEntity> HexHighlights::GetActingPlayer() const {
    const Ref<IEntity> entity = m_MatchState->GetEntityOnTurn();
    const bool mayAct = entity && entity->IsAlive() && m_MatchState->PlayState() == MatchPlayState::Free &&
                        entity->IsMine() && entity->IsPlayer() && !m_MatchState->IsMatchOver() &&
                        !entity->GetMovement()->IsMoving() && m_MatchState->IsTurnOf(entity->GetId());
    return mayAct ? entity : nullptr;
}
