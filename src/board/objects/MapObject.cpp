/*
 * Reads the board's destructible objects from content and carries out what happens when one
 * breaks. MapObjects chooses the class of each entry by whether it has a "SummonObject". Hit plays
 * the optional debris and sound and then calls Trigger, where the classes differ: one uses a
 * random skill from its list, the other summons a creature for an enemy. The objects keep no state
 * of a match, so the tile and the hitter come in with each call.
 */
#include "board/objects/MapObject.h"

#include "board/tiles/HexDataTypes.h"
#include "board/view/BoardOrder.h"
#include "board/view/HexMapCreator.h"
#include "contract/AdventureRegion.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "foundation/audio/GameAudio.h"
#include "match/referee/MatchState.h"
#include "skills/SkillCatalog.h"
#include "skills/launch/ISkillLauncher.h"
#include "skills/summoning/SummoningSkill.h"

#include <algorithm>

MapObject::MapObject(const ContentNode& node)
    : Name(node.Get<std::string>("Name")),
      TileId(node.Get<int>("TileId")),
      m_DestructEffect(node.Has("DestructEffect") ? node["DestructEffect"].Sprite() : std::string()),
      m_DestructSound(node.Has("DestructSound") ? node["DestructSound"].Sound() : std::string()) {
    node.Read("MinSpawns", MinSpawns);
    node.Read("MaxSpawns", MaxSpawns);
    node.Read("Modes", m_Modes);
    node.Read("AdventureRegions", m_AdventureRegions);
    const HexDataType* kind = HexDataTypes::Get().FindHexType(TileId);
    if (!kind || kind->Type != TileType::Object || !kind->IsTargetable)
        node["TileId"].Fail("must be a targetable tile kind of the type Object");
}

// An object that lists no modes never spawns, and in the adventure a missing region also means no.
bool MapObject::CanSpawn(GameMode mode, std::optional<AdventureRegion> region) const {
    return std::ranges::count(m_Modes, mode) > 0 &&
           (mode != GameMode::Adventure || (region && std::ranges::count(m_AdventureRegions, *region) > 0));
}

// HexUpdated calls Trigger directly, so a changed tile sets off the skill without debris or sound.
void MapObject::Hit(Hex& hex, IEntity& hitter) const {
    if (!m_DestructEffect.empty()) {
        WorldEffect::Play("board/objects/MapObjectDebris.qml", Find<HexMapCreator>()->GetPosition(hex),
                          {{"sprite", m_DestructEffect}, {"z", BoardOrder::kEffects}});
    }
    if (!m_DestructSound.empty())
        GameAudio::PlaySound(m_DestructSound);
    Trigger(hex, hitter);
}

MapObjectSkill::MapObjectSkill(const ContentNode& node) : MapObject(node) {
    node.Read("IsTriggeredOnTerramorph", m_IsTriggeredOnTerramorph);
    for (const ContentNode& id : node.Items("PossibleSkills"))
        m_PossibleSkills.push_back(&SkillCatalog::Read(id));
    // Trigger picks from this list, so it must not be empty. The message names both fields because
    // an entry with neither is built as this class.
    if (m_PossibleSkills.empty())
        node.Fail("needs \"PossibleSkills\" or a \"SummonObject\"");
}

void MapObjectSkill::HexUpdated(Hex& hex, IEntity* entityOnTurn) const {
    // Without an entity on turn there is nobody to use the skill, so nothing happens.
    if (m_IsTriggeredOnTerramorph && entityOnTurn)
        Trigger(hex, *entityOnTurn);
}

void MapObjectSkill::Trigger(Hex& hex, IEntity& hitter) const {
    const ScriptableSkill& skill = *Dice().Pick(m_PossibleSkills);
    // A skill that is not aimed at a tile is used by the hitter on itself.
    if (!skill.IsTileSkill()) {
        hitter.GetLauncher()->FreeUseSkill(skill, hitter.Object());
        return;
    }
    // A summoning skill is used by a random enemy instead of the hitter; when there is no such
    // enemy, the object breaks without a skill.
    const Ref<IEntity> caster = skill.As<SummoningSkill>() ? Find<MatchState>()->GetRandomEnemyEntity() : &hitter;
    if (caster)
        caster->GetLauncher()->FreeUseSkill(skill, *Find<HexMapCreator>()->GetHexGO(&hex));
}

MapObjectSpawn::MapObjectSpawn(const ContentNode& node)
    : MapObject(node), m_SummonObject(EntityTemplates::Read(node["SummonObject"])) {}

void MapObjectSpawn::Trigger(Hex& hex, IEntity&) const {
    if (const Ref<IEntity> enemy = Find<MatchState>()->GetRandomEnemyEntity())
        Find<EntitySpawner>()->Summon(hex, *enemy, m_SummonObject);
}

MapObjects::MapObjects() {
    const ContentNode file = Content::Load("board/objects.json");
    for (const ContentNode& node : file.Items()) {
        if (node.Has("SummonObject"))
            m_Objects.push_back(std::make_unique<MapObjectSpawn>(node));
        else
            m_Objects.push_back(std::make_unique<MapObjectSkill>(node));
    }
    // Comes last, because the constructors above are what reads the fields.
    file.RejectUnreadFields();
}

const std::vector<std::unique_ptr<const MapObject>>& MapObjects::All() {
    return Content::Catalog<MapObjects>().m_Objects;
}
