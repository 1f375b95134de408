/*
 * Turns events of the running scene's match objects into quest events. Each loaded scene is
 * compared with three mode names, and in a matching one the objects that are found get subscribed
 * to, while a missing one is skipped. Kills are counted from then on and handed over when the
 * match ends.
 */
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
    if (scene == Adventure::kSceneName) {
        if (const auto finish = Find<AdventureFinish>())
            finish->OnRoomCleared.Subscribe(this, [this](int stageId, int starsBefore, int stars) {
                // The listener gets the stars before and after, while the event takes the new
                // stars first. Going from 0 to 2 raises (id, 2, true), from 2 to 3 (id, 3, false).
                OnRoomCleared.Raise(stageId, stars, starsBefore == 0);
            });
        FollowMatch(GameMode::Adventure);
    } else if (scene == QuickChallenge::kSceneName) {
        FollowMatch(GameMode::Challenge);
    } else if (scene == TowerOfPower::kSceneName) {
        FollowMatch(GameMode::Tower);
    }
}

void QuestMatchEvents::FollowMatch(GameMode mode) {
    m_LastMatchKills = 0;
    if (const auto match = Find<SingleplayerMatchState>()) {
        match->OnEnemyDied.Subscribe(this, [this](GameMode killedIn, const std::string& name) {
            ++m_LastMatchKills;
            OnEnemyKilled.Raise(killedIn, name);
        });
        match->OnPlayerDied.Subscribe(this, [this] { OnPlayerKilled.Raise(); });
        // The exchange reports the kills and zeroes the counter in one step, so they are not
        // reported twice.
        match->OnMatchEnded.Subscribe(
            this, [this, mode](bool) { OnMatchEnd.Raise(mode, std::exchange(m_LastMatchKills, 0)); });
    }
    if (const auto fighters = Find<EntitiesListener>())
        fighters->OnHPChanged.Subscribe(this, &QuestMatchEvents::OnHPChanged);
}

void QuestMatchEvents::OnHPChanged(const HpUpdateData& change) {
    // Healing and the losses of the first team are left out. A drop from 120 to 90 is raised as
    // 30.
    if (change.Difference < 0 && change.Entity && change.Entity->GetTeamID() != GameConfigurations::Team1Id)
        OnEnemyDamaged.Raise(change.Previous - change.Current);
}
