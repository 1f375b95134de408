/*
 * Lays breakable objects as the match starts and keeps a map from hex id to the object standing
 * there. From then on the launchers of the fighters are watched: a launch that can hit objects is
 * resolved to a target hex, and each affected object leaves the map, has its tile made plain and
 * runs its Hit. A tile that changes in another way comes in through OnHexDataChanged, which runs
 * HexUpdated instead. With objects disabled, OnCreate subscribes to nothing.
 */
#include "match/objects/MatchObjects.h"

#include "board/objects/MapObject.h"
#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/flow/MatchManager.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/launch/ISkillLauncher.h"

bool MatchObjects::CanBeCastedToObject(const ScriptableSkill& skill) {
    return skill.HasCastableTarget(TargetType::Enemy) && skill.CanHitObjects();
}

void MatchObjects::OnCreate() {
    MatchState& match = *Find<MatchState>();
    if (!match.AreObjectsEnabled())
        return;
    match.OnMatchStarted.Subscribe(this, &MatchObjects::OnMatchStarted);
    // Which objects are laid, and where, is only rolled as the match starts, in a frame that has much else to draw.
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DrawWorldAhead([self = Ref<MatchObjects>(this)] {
            // The work waits its turn in the opening's queue, so the component may be gone by the
            // time it runs.
            if (!self)
                return;
            const std::optional<AdventureRegion> region = MatchManager::DescribeCurrent().Region;
            for (const auto& object : MapObjects::All()) {
                // The same test as in OnMatchStarted, so the props drawn ahead are the ones that
                // may be laid.
                if (object->CanSpawn(GameModeTracker::Mode(), region))
                    HexComponent::DrawPropAhead(HexDataTypes::Get().GetHexType(object->TileId),
                                                Find<HexMapState>()->GetEnvType());
            }
        });
    Find<HexMapState>()->OnHexDataChanged.Subscribe(this, &MatchObjects::OnHexDataChanged);
}

void MatchObjects::OnMatchStarted() {
    Find<MatchState>()->OnMatchStarted.Unsubscribe(this);
    // Every fighter that joins later, not only summons: the enemies of a raid's next room or a draft's next wave
    // would otherwise cast their damaging skills over objects without breaking them, as every other fighter's do.
    Find<EntitySpawner>()->OnEntitySpawned.Subscribe(this, &MatchObjects::Follow);
    // The spawn event does not reach back to fighters who are already on the board, so they are
    // followed here.
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities())
        Follow(*entity);

    const std::optional<AdventureRegion> region = MatchManager::DescribeCurrent().Region;
    for (const auto& object : MapObjects::All()) {
        if (!object->CanSpawn(GameModeTracker::Mode(), region))
            continue;
        // The number is rolled separately for each kind, and a roll of 0 lays none. When no tile
        // is free, SpawnObjectTile answers an empty id and records nothing.
        for (int count = Dice().Range(object->MinSpawns, object->MaxSpawns); count > 0; --count)
            SpawnObjectTile(*object);
    }
}

std::string MatchObjects::SpawnObjectTile(const MapObject& object) {
    const std::string hexId = Find<HexMapState>()->CreateObjectTile(object.TileId);
    if (!hexId.empty())
        m_ObjectsMap[hexId] = &object;
    return hexId;
}

const MapObject* MatchObjects::GetObjectOnHex(const std::string& hexId) const {
    const auto* found = m_ObjectsMap.Find(hexId);
    return found ? *found : nullptr;
}

void MatchObjects::Follow(IEntity& entity) {
    entity.GetLauncher()->OnLaunched.Subscribe(
        this, [this, &entity](const SkillLaunchData& launch) { OnEntityLaunchedSkill(launch, entity); });
}

void MatchObjects::OnEntityLaunchedSkill(const SkillLaunchData& launch, IEntity& caster) {
    if (!launch.Skill || !launch.Target || !launch.Skill->CanHitObjects())
        return;
    const Hex* targetHex = MatchSkillHelper::GetTargetHex(*launch.Target);
    if (!targetHex)
        return;
    // MatchState passes the turn only when no action is active, so the turn cannot change while
    // the objects are being hit.
    const ActionHold hold(*Find<MatchState>(), SyncedAction::HitObject);
    for (const std::string& hexId : Find<HexMapTargets>()->GetAffectedObjects(*targetHex, *launch.Skill))
        HitObject(hexId, caster);
}

void MatchObjects::HitObject(const std::string& hexId, IEntity& hitter) {
    // Taken out of the map before the tile is rebuilt: if CreateBaseTile raises OnHexDataChanged
    // for this hex, Take finds nothing and HexUpdated does not run on top of Hit. An affected hex
    // without an object here, such as one that an earlier hit has already set off, is passed over.
    const MapObject* object = Take(hexId);
    if (!object)
        return;
    Find<HexMapState>()->CreateBaseTile(hexId);
    const ActionHold hold(*Find<MatchState>(), SyncedAction::DestructObject);
    object->Hit(*Find<HexMapCreator>()->GetHex(hexId), hitter);
    OnObjectDestroyed.Raise(*object, hexId);
}

void MatchObjects::OnHexDataChanged(const std::string& hexId) {
    // Passed as a pointer, unlike the hitter in HitObject, because a tile can change while nobody
    // is on turn.
    if (const MapObject* object = Take(hexId))
        object->HexUpdated(*Find<HexMapCreator>()->GetHex(hexId), Find<MatchState>()->GetEntityOnTurn().Get());
}

const MapObject* MatchObjects::Take(const std::string& hexId) {
    const MapObject* object = GetObjectOnHex(hexId);
    // The map holds only pointers, so the object itself stays usable after its entry is gone.
    m_ObjectsMap.Remove(hexId);
    return object;
}
