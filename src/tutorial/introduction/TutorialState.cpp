#include "tutorial/introduction/TutorialState.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"

void TutorialState::LaunchTutorial() {
    Log::Info("[TutorialState] Launch Tutorial");
    for (const Ref<IEntity>& entity : GetAliveEntities())
        entity->RefreshAttributes();
    OnBeforeMatchStarted.Raise();
    OnMatchStarted.Raise();
    ResetRound();
}

void TutorialState::ResetRound() {
    for (const Ref<IEntity>& entity : GetAliveEntities())
        entity->SetMustKill(true);
    Log::Info("[TutorialState] Reset Round");
    // A later scenario taken up in a new scene starts no match, but its board and HUD must come up all the same.
    BeginPlay();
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

void TutorialState::EndTutorial(bool) {
    // The hero's fall has ended the match already when the introduction ends after it; a second ending would be
    // reported to listeners that take each one for a match of its own.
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
    // Clearing the board between scenarios is no fall: it leaves the match running for the next scenario, and reported
    // as a death it would play the death camera over a fighter that nobody killed.
    if (m_IsClearing)
        return;
    if (entity->IsMine())
        EndTutorial(false);
    OnEntityDied.Raise(entityId);
}
