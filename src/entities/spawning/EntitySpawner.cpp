/*
 * Turns a template and a tile into a fighter on the board and makes it known to the rest of the
 * match. The spawn methods settle on a tile, then call Create, which builds the fighter without
 * announcing it, and then Join, which registers it with MatchState before raising OnEntitySpawned.
 * They differ in how the tile is found and in when the figure is announced. Ids come from the one
 * counter m_NextId, and m_HasMatchStarted decides how a newcomer is set up.
 */
#include "entities/spawning/EntitySpawner.h"

#include "board/paths/HexPathFind.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntityTemplate.h"
#include "hero/barber/Barber.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"

namespace {

constexpr int kNoSkill = -1;

} // namespace

void EntitySpawner::OnCreate() {
    // Nothing in this class clears the flag again, so later calls to Create treat the fighter as a
    // mid-match arrival.
    Find<MatchState>()->OnMatchStarted.Subscribe(this, [this] { m_HasMatchStarted = true; });
}

IEntity& EntitySpawner::Create(const EntityTemplate& source, Hex& hex, int team, int id) {
    // Assemble runs inside the callback and adds the IEntity that is fetched right after
    // Instantiate returns.
    SceneObject& object = Instantiate(source.ObjectName(), [&](SceneObject& fighter) {
        fighter.SetPosition(Find<HexMapCreator>()->GetCenterPosition(hex));
        source.Assemble(fighter);
    });
    IEntity& entity = *object.Get<IEntity>();
    entity.SetId(id);
    entity.SetHex(&hex);
    // True for a fighter created before the match starts, false for one that arrives later, such
    // as a summon in mid-match.
    entity.SetMustKill(!m_HasMatchStarted);
    entity.SetTeam(team);
    entity.GetMovement()->SetSpawnRotation();
    if (m_HasMatchStarted)
        entity.GetFigure()->Play(FigureMotion::Appear);
    return entity;
}

void EntitySpawner::Join(IEntity& entity, bool isDressedLater) {
    // A hero's caller passes true and raises this event itself once the equipment or skin is set.
    if (!isDressedLater)
        OnEntitySkinSpawned.Raise(entity, *entity.GetFigure());
    Find<MatchState>()->AddAliveEntity(entity);
    OnEntitySpawned.Raise(entity);
}

Hex* EntitySpawner::PickFreeHex(const std::vector<std::string>& reservedHexIds) const {
    const Ref<HexPathFind> board = Find<HexPathFind>();
    std::vector<Hex*> hexes = board->GetNonMannedBaseHexes(reservedHexIds);
    // With no base tile free, the choice widens to the passable tiles, and reservedHexIds plays no
    // part in it.
    if (hexes.empty())
        hexes = board->GetPassableHexes();
    if (hexes.empty()) {
        Log::Warning("[EntitySpawner] Not enough space to spawn");
        return nullptr;
    }
    return Dice().Pick(hexes);
}

Ref<IEntity> EntitySpawner::SpawnPlayerEntity(const EntityTemplate& source, Hex& hex, int team) {
    IEntity& hero = Create(source, hex, team, m_NextId++);
    Join(hero, true);
    // The template must give the hero an EntityEquipment; AddParts does so when the look has no
    // sprite or there is static equipment.
    hero.Get<EntityEquipment>()->SetPlayerEquipment();
    OnEntitySkinSpawned.Raise(hero, *hero.GetFigure());
    return &hero;
}

Ref<IEntity> EntitySpawner::SpawnPlayerEntity(const EntityTemplate& source, int team,
                                              const std::vector<std::string>& reservedHexIds) {
    Hex* hex = PickFreeHex(reservedHexIds);
    return hex ? SpawnPlayerEntity(source, *hex, team) : nullptr;
}

Ref<IEntity> EntitySpawner::SpawnPlayerEntity(const EntityTemplate& source, int team, const ObscuredStats& extraStats) {
    const Ref<IEntity> hero = SpawnPlayerEntity(source, team);
    // Null means no tile was found. Otherwise the hero has already joined the match, and the extra
    // stats are added on top of its template's.
    if (hero)
        hero->GetStats()->AddStats(extraStats);
    return hero;
}

Ref<IEntity> EntitySpawner::SpawnSkinnedPlayerEntity(const EntityTemplate& source, const ObscuredStats& extraStats,
                                                     const std::string& hexId, int team) {
    Hex* hex = FindHex(hexId, source);
    if (!hex)
        return nullptr;
    IEntity& hero = Create(source, *hex, team, m_NextId++);
    Join(hero, true);
    hero.GetStats()->AddStats(extraStats);
    // Equipment is optional here, unlike in SpawnPlayerEntity: a hero whose template has a fixed
    // sprite and no static equipment keeps that sprite.
    if (const Ref<EntityEquipment> equipment = hero.Get<EntityEquipment>())
        equipment->SetSkin(Barber::GetBaseVisuals());
    Find<MatchPlayerSkills>()->TrackPlayer(hero);
    OnEntitySkinSpawned.Raise(hero, *hero.GetFigure());
    return &hero;
}

Ref<IEntity> EntitySpawner::SpawnEntity(const EntityTemplate& source, int team, Hex& hex) {
    IEntity& entity = Create(source, hex, team, m_NextId++);
    Join(entity);
    return &entity;
}

Ref<IEntity> EntitySpawner::SpawnEntity(const EntityTemplate& source, int team) {
    Hex* hex = PickFreeHex({});
    return hex ? SpawnEntity(source, team, *hex) : nullptr;
}

Ref<IEntity> EntitySpawner::SpawnEntity(const EntityTemplate& source, const std::string& hexId, int team) {
    Hex* hex = FindHex(hexId, source);
    return hex ? SpawnEntity(source, team, *hex) : nullptr;
}

Hex* EntitySpawner::FindHex(const std::string& hexId, const EntityTemplate& source) const {
    Hex* hex = Find<HexMapCreator>()->GetHex(hexId);
    if (!hex)
        Log::Error("[EntitySpawner] There is no tile \"{}\" for \"{}\"", hexId, source.Id);
    return hex;
}

Ref<IEntity> EntitySpawner::SpawnSummon(const EntityTemplate& source, Hex& hex, int team, int summonerId, int skillId) {
    const Ref<IEntity> summon = SpawnEntity(source, team, hex);
    // SpawnEntity has already raised the general events, so this one comes last. Given a tile, it
    // returns a fighter, never null.
    OnSummonSpawned.Raise(skillId, summonerId, *summon);
    return summon;
}

void EntitySpawner::Summon(Hex& hex, const IEntity& caster, const EntityTemplate& source) {
    // Goes through the virtual SpawnSummon, so a subclass that overrides it handles these summons
    // too.
    SpawnSummon(source, hex, caster.GetTeamID(), caster.GetId(), kNoSkill);
}
