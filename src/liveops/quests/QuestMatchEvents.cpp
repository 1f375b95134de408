#include "liveops/quests/QuestMatchEvents.h"

#include "contract/GameConfigurations.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitiesListener.h"
#include "match/adventure/AdventureFinish.h"
#include "match/referee/SingleplayerMatchState.h"
#include "modes/adventure/Adventure.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/tower/TowerOfPower.h"

void QuestMatchEvents::OnCreate() {
    Scenes::OnLoaded().Subscribe(this, &QuestMatchEvents::OnSceneLoaded);
}

void QuestMatchEvents::OnSceneLoaded(const std::string& scene) {
    if (scene != Adventure::kSceneName && scene != QuickChallenge::kSceneName && scene != TowerOfPower::kSceneName)
        return;
    if (const auto match = Find<SingleplayerMatchState>())
        match->OnEnemyDied.Subscribe(
            this, [this](GameMode mode, const std::string& name) { OnEnemyKilled.Raise(mode, name); });
    if (const auto fighters = Find<EntitiesListener>())
        fighters->OnHPChanged.Subscribe(this, &QuestMatchEvents::OnHPChanged);
    if (const auto finish = Find<AdventureFinish>())
        finish->OnRoomCleared.Subscribe(this, [this](int stageId, int, int) { OnRoomCleared.Raise(stageId); });
}

void QuestMatchEvents::OnHPChanged(const HpUpdateData& change) {
    if (change.Difference < 0 && change.Entity && change.Entity->GetTeamID() != GameConfigurations::Team1Id)
        OnEnemyDamaged.Raise(change.Previous - change.Current);
}
