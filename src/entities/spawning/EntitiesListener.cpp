/*
 * Passes the launches and hit point changes of single fighters on through two shared events, so
 * that a listener subscribes once and need not follow each fighter.
 */
#include "entities/spawning/EntitiesListener.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/MatchState.h"
#include "skills/launch/ISkillLauncher.h"

void EntitiesListener::OnCreate() {
    Find<MatchState>()->OnPlayBegun.Subscribe(this, &EntitiesListener::OnPlayBegun);
}

void EntitiesListener::OnPlayBegun() {
    // Fighters alive when play begins are followed here, later ones as they spawn. Nothing is
    // passed on before that.
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities())
        Follow(*entity);
    Find<EntitySpawner>()->OnEntitySpawned.Subscribe(this, &EntitiesListener::Follow);
}

void EntitiesListener::Follow(IEntity& entity) {
    entity.GetLauncher()->OnLaunched.Subscribe(this,
                                               [this](const SkillLaunchData& data) { OnSkillLaunched.Raise(data); });
    entity.GetHitpoints()->OnHPChanged.Subscribe(this, [this](const HpUpdateData& data) { OnHPChanged.Raise(data); });
}
