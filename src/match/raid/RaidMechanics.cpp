/*
 * Translates the launched raid's list of mechanics into event subscriptions, once, at creation.
 * Two of the rules act on entities as they spawn, so this component has to exist before the hero
 * and the first enemies are spawned; the third acts whenever the turn changes.
 */
#include "match/raid/RaidMechanics.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/statuses/EntityStatuses.h"
#include "entities/statuses/Statuses.h"
#include "match/referee/MatchState.h"
#include "modes/raids/Raids.h"

namespace {

constexpr int HealAmount = -100;

void MakeImmuneUnlessPlayer(IEntity& entity) {
    // Tests for a player and not for a team, so a summon on the hero's side becomes immune too.
    if (!entity.IsPlayer())
        entity.Get<EntityStatuses>()->MakeImmune();
}

void ForbidHealing(IEntity& entity) {
    ObscuredStats stats;
    stats.Healing = HealAmount;
    // Applied without any test, so the hero is affected as well as the enemies.
    entity.GetStats()->AddStats(stats);
}

void GivePlayerARandomStatus() {
    const Ref<IEntity> onTurn = Find<MatchState>()->GetEntityOnTurn();
    // Nobody may be on turn, and the turns of enemies and of other players are passed over.
    if (onTurn && onTurn->IsPlayer() && onTurn->IsMine())
        onTurn->GetStatuses()->Apply({Statuses::Instance().GetRandomStatus()});
}

} // namespace

void RaidMechanics::OnCreate() {
    for (const RaidMechanic mechanic : Find<Raids>()->GetLaunchedRaid().Mechanics) {
        switch (mechanic) {
        case RaidMechanic::ImmuneToDurationSkills:
            Find<EntitySpawner>()->OnEntitySpawned.Subscribe(this, MakeImmuneUnlessPlayer);
            break;
        case RaidMechanic::NoHealing:
            Find<EntitySpawner>()->OnEntitySpawned.Subscribe(this, ForbidHealing);
            break;
        case RaidMechanic::ApplyStatusAtTurnStart:
            Find<MatchState>()->OnTurnChanged.Subscribe(this, GivePlayerARandomStatus);
            break;
        }
    }
}
