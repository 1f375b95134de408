#include "multiplayer/fighters/N_SummonTracker.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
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
void N_SummonTracker::RegisterSummon(int skillId, int summonerId, IEntity& entity) {
    Log::Info("[N_SummonTracker] RegisterSummon (id: {})", entity.GetId());
    entity.Get<NetworkView>()->Raise(RealtimeEvent::RegisterSummon, {skillId, summonerId, entity.GetId()});
}

// A summon that is already gone here would be tracked for good: a fighter that fell before its announcement came, whose
// death this client has already heard of, would hold a place among its summoner's summons for the rest of the match.
void N_SummonTracker::OnRegisterSummon(const DuelEvent& event) {
    const Ref<IEntity> summon = MatchState::FindEntity(event[2].Int());
    if (summon && summon->IsAlive())
        SummonTracker::RegisterSummon(event[0].Int(), event[1].Int(), *summon);
}

// Each client tells of every death that its referee reports, so each hears of it twice, and the second finds nothing.
// It goes from the fallen fighter's view, whose death the room checks against its own record.
void N_SummonTracker::UnRegisterSummon(int entityId) {
    if (const Ref<IEntity> fallen = MatchState::FindEntity(entityId))
        fallen->Get<NetworkView>()->Raise(RealtimeEvent::UnRegisterSummon, {entityId});
}
