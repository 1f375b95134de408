#include "multiplayer/fighters/N_EntitySpawner.h"

#include "ai/control/AIControllerPlayer.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntityTemplates.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/texts/WorldActionUI.h"
#include "match/referee/MatchState.h"
#include "multiplayer/fighters/N_Entities.h"
#include "multiplayer/fighters/N_EntityHitpoints.h"
#include "multiplayer/fighters/N_EntityMovement.h"
#include "multiplayer/fighters/N_EntityStats.h"
#include "multiplayer/fighters/N_EntityStatuses.h"
#include "multiplayer/fighters/N_HeroLoadout.h"
#include "multiplayer/fighters/N_SkillLauncher.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/realtime/RealtimeClient.h"

namespace {

const EntityTemplate& HeroTemplate() {
    return EntityTemplates::Instance().Get("hero");
}

/// The room counts on every fighter that it has announced, so a senseless one gets a stand-in rather than being left
/// out.
const EntityTemplate& FindSummonTemplate(const std::string& name) {
    const EntityTemplate* found = EntityTemplates::Instance().Find(name);
    return dynamic_cast<const AIEntityTemplate*>(found) ? *found : EntityTemplates::Instance().Get("training-dummy");
}

Hex& GetCorner(int actor) {
    return *Find<HexMapCreator>()->GetSpawnHex(actor - 1, false);
}

void Assemble(SceneObject& object, int viewId, const EntityTemplate& source, int maxHP) {
    const bool isMine = net::GetViewOwner(viewId) == Find<DuelRoom>()->LocalActor();
    object.Add<NetworkView>(viewId);
    object.Add<N_SkillLauncher>();
    object.Add<N_EntityStatuses>();
    object.Add<N_EntityStats>(source.BaseStats);
    object.Add<N_EntityHitpoints>(maxHP);
    object.Add<N_EntityMovement>();
    if (source.Look.Sprite.empty() || !source.StaticEquipment.empty())
        object.Add<N_EntityEquipment>();
    object.Add<EntityFigure>(source.Look);

    if (const auto* summon = dynamic_cast<const AIEntityTemplate*>(&source)) {
        object.Add<N_AIEntity>(*summon);
        if (isMine)
            summon->AddPersonality(object);
    } else {
        object.Add<N_Player>(source, GameConfigurations::PlayerBaseAP, GameConfigurations::PlayerBaseMP);
        object.Add<N_EntityPet>();
        object.Add<N_EntityEquipmentOrbs>();
        if (isMine)
            object.Add<AIControllerPlayer>();
    }
    object.Add<EntityDataWorldUI>();
    object.Add<WorldActionUI>();
}

} // namespace

std::string N_EntitySpawner::ObjectName(const EntityTemplate& source, int owner) const {
    if (source.Id != HeroTemplate().Id)
        return source.Id;
    // Each player is a side of its own, so another's hero is an enemy.
    return owner == Find<DuelRoom>()->LocalActor() ? "LocalObject_Self" : "RemoteObject_Enemy";
}

void N_EntitySpawner::OnCreate() {
    EntitySpawner::OnCreate();
    RealtimeClient::Current().OnInstantiated.Subscribe(this, &N_EntitySpawner::OnInstantiated);
}

void N_EntitySpawner::SpawnRealtimePlayer() {
    const int actor = Find<DuelRoom>()->LocalActor();
    const EntityTemplate& source = HeroTemplate();
    Hex& hex = GetCorner(actor);
    const int viewId =
        RealtimeClient::Current().Instantiate(RealtimeEvents::PlayerTemplate, {hex.GetID(), source.MaxHP});
    Log::Info("[EntitySpawner] SpawnRealtimePlayer (Id: {})", actor);
    Build(viewId, source, hex, source.MaxHP).Get<EntityEquipment>()->SetPlayerEquipment();
}

Ref<IEntity> N_EntitySpawner::SpawnSummon(const EntityTemplate& source, Hex& hex, int team, int summonerId,
                                          int skillId) {
    const int viewId = RealtimeClient::Current().Instantiate(source.Id, {hex.GetID(), source.MaxHP});
    IEntity& summon = Build(viewId, source, hex, source.MaxHP);
    // Its view's id, not one past the highest id announced so far: that rises only once the master's announcement is
    // back, so that the several summons of one cast would all take one id. The room holds each fighter to its view's
    // id.
    summon.SetId(viewId);
    Log::Info("[EntitySpawner] CreateRealtimeEntity (Id: {})", viewId);
    summon.SetMustKill(!HasMatchStarted());
    summon.SetTeam(team);
    // Its owner fills its points rather than the master: the room takes them only from the owner or the client on
    // turn, and a summon made on the other player's turn would be left without any.
    summon.RefreshAttributes();
    OnSummonSpawned.Raise(skillId, summonerId, summon);
    if (Find<DuelRoom>()->IsMaster())
        Find<N_MatchState>()->RegisterNPC(summon);
    return &summon;
}

void N_EntitySpawner::OnInstantiated(int viewId, const std::string& templateName, const RoomValues& arguments) {
    if (!HasShape(arguments, RealtimeEvents::FighterShape))
        return;
    Hex& corner = GetCorner(net::GetViewOwner(viewId));
    Hex* hex = Find<HexMapCreator>()->GetHex(arguments[0].Text());
    if (templateName == RealtimeEvents::PlayerTemplate) {
        Build(viewId, HeroTemplate(), corner, arguments[1].Int());
        return;
    }
    IEntity& summon = Build(viewId, FindSummonTemplate(templateName), hex ? *hex : corner, arguments[1].Int());
    // At once rather than when it starts: the master's turn change must wait for the announcement.
    if (Find<DuelRoom>()->IsMaster())
        Find<N_MatchState>()->RegisterNPC(summon);
}

IEntity& N_EntitySpawner::Build(int viewId, const EntityTemplate& source, Hex& hex, int maxHP) {
    const int actor = net::GetViewOwner(viewId);
    SceneObject& object = Instantiate(ObjectName(source, actor), [&](SceneObject& fighter) {
        fighter.SetPosition(Find<HexMapCreator>()->GetCenterPosition(hex));
        Assemble(fighter, viewId, source, maxHP);
    });
    EntityBase& entity = *object.Get<EntityBase>();
    // The same on both clients without an event; the owner of a summon says them again.
    entity.EntityBase::SetId(entity.IsPlayer() ? actor : viewId);
    entity.EntityBase::SetHex(&hex);
    entity.EntityBase::SetTeam(actor - 1);
    entity.GetMovement()->SetSpawnRotation();
    // The heroes appear after the start screen.
    if (entity.IsPlayer())
        entity.GetFigure()->SetHidden(true);
    else
        entity.GetFigure()->Play(FigureMotion::Appear);
    // A hero is announced before its figure, every other fighter after it.
    if (!entity.IsPlayer())
        OnEntitySkinSpawned.Raise(entity, *entity.GetFigure());
    OnEntitySpawned.Raise(entity);
    if (entity.IsPlayer())
        OnEntitySkinSpawned.Raise(entity, *entity.GetFigure());
    return entity;
}
