#include "tutorial/introduction/TutorialState.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"

void TutorialState::ResetRound() {
    for (const Ref<IEntity>& entity : GetAliveEntities()) {
        entity->SetMustKill(true);
        entity->RefreshAttributes();
    }
    // A scenario resumed from an earlier run starts the match as the first does: the match's screen (the task panel,
    // the skill bar, the turn order) comes up only with the start, and without it the introduction can't be finished.
    if (!IsMatchStarted()) {
        Log::Info("[TutorialState] Launch Tutorial");
        OnBeforeMatchStarted.Raise();
        OnMatchStarted.Raise();
    }
    Log::Info("[TutorialState] Reset Round");
    Start(SetRoundRoutine(FIRST_ROUND));
}

void TutorialState::ClearBoard() {
    m_IsClearing = true;
    for (const Ref<IEntity>& entity : FindAll<IEntity>()) {
        if (entity->IsAlive())
            entity->GetHitpoints()->RemoveFromMatch(true, true);
        entity->SetHex(nullptr);
    }
    m_IsClearing = false;
}

void TutorialState::EndTutorial() {
    if (IsMatchOver())
        return;
    SetMatchOver();
    OnMatchEnded.Raise(true);
}

void TutorialState::SetEntityDeath(int entityId, const std::string&) {
    const Ref<IEntity> entity = GetEntity(entityId);
    if (!entity)
        return;
    RemoveAliveEntity(*entity);
    if (m_IsClearing)
        return;
    if (entity->IsMine())
        EndTutorial();
    OnEntityDied.Raise(entityId);
}
