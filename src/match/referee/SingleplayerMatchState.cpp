#include "match/referee/SingleplayerMatchState.h"

#include "board/state/HexMapState.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "hud/turn/MatchOnTurnUI.h"
#include "match/finish/MatchFinish.h"
#include "match/referee/IMatchOpening.h"
#include "modes/unlocks/GameModeTracker.h"
#include "skills/SkillEnums.h"

namespace {

constexpr float kDeathHandOverSeconds = 1.5f;

} // namespace

void SingleplayerMatchState::StartMatch() {
    Start(StartMatchRoutine());
}

Routine SingleplayerMatchState::StartMatchRoutine() {
    for (const Ref<IEntity>& entity : GetAliveEntities())
        entity->RefreshAttributes();
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        co_await opening->StartUIRoutine(true);
    OnBeforeMatchStarted.Raise();
    OnMatchStarted.Raise();
    BeginPlay();
    co_await SetRoundRoutine(FIRST_ROUND);
}

void SingleplayerMatchState::Surrender() {
    // A match that has already ended, as one won a moment before the exit was confirmed, would end a second time:
    // the listeners of the end would hear of a loss after the win.
    if (m_IsEnding)
        return;
    StopAllRoutines();
    SetPlayState(MatchPlayState::Spectator);
    SetMatchOver();
    EndMatch(MatchResult::Lose);
}

void SingleplayerMatchState::SetEntityDeath(int entityId, const std::string& entityName) {
    const Ref<IEntity> entity = GetEntity(entityId);
    if (!entity) {
        Log::Warning("[SpMatchState] Entity {} died, but is not in the match", entityId);
        return;
    }
    if (entity->GetTeamID() != GameConfigurations::Team1Id)
        OnEnemyDied.Raise(GameModeTracker::Mode(), entityName);
    if (entity->IsPlayer() && entity->IsMine())
        OnPlayerDied.Raise();
    RemoveAliveEntity(*entity);
    OnEntityDied.Raise(entityId);
    // Ending counts as over from its first step: a death that the finish itself brings about, or that a listener of
    // the end causes, would otherwise end the match again and have the end heard twice (quests, counters).
    if (m_IsEnding || CheckMatchEnded())
        return;

    Find<HexMapState>()->RefreshHexMannedStates();
    Log::Info("[SpMatchState] Dead id: {} | Turn id: {}", entityId, TurnId());
    if (IsTurnOf(entityId))
        Start(ChangeDeathTurnRoutine(kDeathHandOverSeconds));
}

bool SingleplayerMatchState::CheckMatchEnded() {
    if (m_Draws == Draws::Enabled && !IsMustKillEntityAlive()) {
        EndMatch(MatchResult::Draw);
    } else if (HasPlayerWon()) {
        if (!ContinueAfterWin())
            EndMatch(MatchResult::Win);
    } else if (HasPlayerLost()) {
        EndMatch(MatchResult::Lose);
    } else {
        return false;
    }
    return true;
}

void SingleplayerMatchState::EndMatch(MatchResult result) {
    m_IsEnding = true;
    if (const Ref<MatchOnTurnUI> banner = Find<MatchOnTurnUI>())
        banner->Hide();
    if (const Ref<MatchFinish> finish = Find<MatchFinish>())
        finish->Finish(result);
    OnMatchEnded.Raise(result == MatchResult::Win);
    SetMatchOver();
}

bool SingleplayerMatchState::HasPlayerWon() const {
    const Ref<IEntity> me = GetMyAlivePlayerEntity();
    if (!me)
        return !IsMustKillEnemyAlive();
    return std::ranges::none_of(GetAliveEntities(), [&](const Ref<IEntity>& entity) {
        return entity->GetTargetType(*me) == TargetType::Enemy && !entity->IsPlayer() && entity->MustKill();
    });
}

bool SingleplayerMatchState::IsMustKillEnemyAlive() const {
    return std::ranges::any_of(GetAliveEntities(), [](const Ref<IEntity>& entity) {
        return entity->GetTeamID() != GameConfigurations::Team1Id && entity->MustKill();
    });
}

bool SingleplayerMatchState::IsMustKillEntityAlive() const {
    return std::ranges::any_of(GetAliveEntities(), [](const Ref<IEntity>& entity) { return entity->MustKill(); });
}
