#include "match/series/SeriesMatchManager.h"

#include "board/grid/Hex.h"
#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitySpawner.h"

void SeriesMatchManager::OnCreate() {
    MatchManager::OnCreate();
    Find<MatchState>()->OnMatchStarted.Subscribe(this, [this] { OnFightBegun.Raise(m_Fight); });
    Find<MatchState>()->OnMatchEnded.Subscribe(this, [this] { StopAllRoutines(); });
}

bool SeriesMatchManager::SetNextFight() {
    // A change under way answers first: the count of fights rises within it, and asked first, the last room would
    // end the raid before its enemies had come in.
    if (m_IsChanging)
        return true;
    if (!HasFight(m_Fight + 1) || !CanLeadOver())
        return false;
    m_IsChanging = true;
    Start(LeadOver());
    return true;
}

Routine SeriesMatchManager::LeadOver() {
    const Ref<MatchState> match = Find<MatchState>();
    match->BeginIntermission();
    co_await ChangeRoutine();
    m_IsChanging = false;
    OnFightBegun.Raise(m_Fight);
    match->SetNextTurn();
    match->EndIntermission();
    // The newcomers may all have fallen as they came in, while their deaths still counted towards the old fight.
    Find<SeriesMatchState>()->Judge();
}

Ref<IEntity> SeriesMatchManager::SpawnEnemy(const EntityTemplate& fighter, Hex* hex) {
    EntitySpawner& spawner = *Find<EntitySpawner>();
    const Ref<IEntity> enemy = hex && hex->IsFree() ? spawner.SpawnEntity(fighter, GameConfigurations::Team2Id, *hex)
                                                    : spawner.SpawnEntity(fighter, GameConfigurations::Team2Id);
    if (enemy) {
        enemy->SetMustKill(true);
        enemy->RefreshAttributes();
    }
    return enemy;
}

bool SeriesMatchState::CheckMatchEnded() {
    // A won fight would lead a fallen player into the next, whose enemies would then have nobody to fight, and no
    // death would ever end the match.
    if (!HasPlayerLost() || !Find<SeriesMatchManager>()->IsStrandedWithoutPlayer())
        return SingleplayerMatchState::CheckMatchEnded();
    EndMatch(MatchResult::Lose);
    return true;
}

bool SeriesMatchState::ContinueAfterWin() {
    return Find<SeriesMatchManager>()->SetNextFight();
}
