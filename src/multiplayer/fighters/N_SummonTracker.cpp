#include "multiplayer/fighters/N_SummonTracker.h"

#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/MatchState.h"
#include "multiplayer/match/DuelRoom.h"

void N_SummonTracker::OnCreate() {
    SummonTracker::OnCreate();
    NetworkView& scene = DuelRoom::SceneView();
    scene.On(RealtimeEvent::RegisterSummon).Subscribe(this, &N_SummonTracker::OnRegisterSummon);
    scene.On(RealtimeEvent::UnRegisterSummon).Subscribe(this, [this](const DuelEvent& event) {
        SummonTracker::UnRegisterSummon(event[0].Int());
    });
}

// From the summon's own view, so that the room can tell that its owner is on turn.
void N_SummonTracker::AnnounceSummon(int skillId, int summonerId, const IEntity& summon) {
    summon.Get<NetworkView>()->Raise(RealtimeEvent::RegisterSummon, {skillId, summonerId, summon.GetId()});
}

void N_SummonTracker::OnRegisterSummon(const DuelEvent& event) {
    const Ref<IEntity> summon = MatchState::FindEntity(event[2].Int());
    if (summon && summon->IsAlive() && !HasEntity(*summon))
        Find<EntitySpawner>()->OnSummonSpawned.Raise(event[0].Int(), event[1].Int(), *summon);
}

// Called on both clients when the referee reports the death; only the owner tells the room.
void N_SummonTracker::UnRegisterSummon(int entityId) {
    const SummonData* summon = GetSummonData(entityId);
    if (summon && summon->SummonedEntity->IsMine())
        summon->SummonedEntity->Get<NetworkView>()->Raise(RealtimeEvent::UnRegisterSummon, {entityId});
}
