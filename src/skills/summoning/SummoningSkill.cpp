#include "skills/summoning/SummoningSkill.h"

#include "board/grid/Hex.h"
#include "board/state/HexMapState.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "skills/ClassRegistry.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

SummoningSkill::SummoningSkill(const ContentNode& node) : SummoningSkill(node, {node["SummonEntity"]}) {}

SummoningSkill::SummoningSkill(const ContentNode& node, const std::vector<ContentNode>& pool)
    : ScriptableSkill(node),
      MaxSummons(node.Get("MaxSummons", 1)),
      m_DescEntityName(node.Get<std::string>("DescEntityName", {})) {
    for (const ContentNode& id : pool)
        SummonEntities.push_back(id.As<std::string>());
    if (pool.empty())
        node.Fail("there is nothing to summon");
}

bool SummoningSkill::CanLandOn(const Hex& hex) const {
    // One that is cast on the caster finds free tiles of its own. Its caster's tile is always taken, so held to the
    // free-tile test such a skill could never be cast.
    return !IsTileSkill() || hex.IsFree();
}

void SummoningSkill::CheckReferences(const ContentNode& node) const {
    for (const ContentNode& id :
         node.Has("SummonEntity") ? std::vector{node["SummonEntity"]} : node.Items("SummonEntityPool"))
        EntityTemplates::Read(id);
}

DetailPieces SummoningSkill::GetDetailsPieces(const IEntity* caster) const {
    const std::string name =
        m_DescEntityName.empty() ? EntityTemplates::Instance().Get(SummonEntities.front()).GetName() : m_DescEntityName;
    const int limit = caster ? GetLimit(*caster) : MaxSummons;
    return {"Summon " + name, "Max Summons: " + SkillStringUtility::GetColoredString(MaxSummons, limit)};
}

void SummoningSkill::OnServerLaunch(const SkillLaunch& launch) const {
    if (launch.TargetHex()->IsFree())
        Summon(*launch.TargetHex(), *launch.CasterEntity());
}

int SummoningSkill::GetLimit(const IEntity& caster) const {
    return MaxSummons + caster.GetStats()->GetMaxSummons();
}

void SummoningSkill::Summon(Hex& hex, const IEntity& caster) const {
    // Only the caller tests the tile's kind. Online, a tile that has just been turned to ground is still an obstacle
    // here until its change comes back from the room, so a test here would leave the cleared stones with no summon on
    // them: the skill would spend its AP and do half its work.
    if (hex.IsManned)
        return;
    const EntityTemplate& source = EntityTemplates::Instance().Get(Dice().Pick(SummonEntities));
    SummonTracker& tracker = *Find<SummonTracker>();
    const std::vector<Ref<IEntity>> earlier = tracker.GetAliveSummons(ID, caster.GetId());
    Find<EntitySpawner>()->SpawnSummon(source, hex, caster.GetTeamID(), caster.GetId(), ID);
    if (!earlier.empty() && static_cast<int>(earlier.size()) >= GetLimit(caster))
        tracker.KillSummon(earlier.front(), false);
}

void SummoningSkill::SummonElsewhere(Hex& hex, const SkillLaunch& launch) const {
    Summon(hex, *launch.CasterEntity());
    DoTargetEffect({launch.Caster, Find<HexMapCreator>()->GetHexGO(&hex)}, false);
}

namespace {

/// Summons a random one of a pool.
class SummoningRandomSkill : public SummoningSkill {
public:
    explicit SummoningRandomSkill(const ContentNode& node) : SummoningSkill(node, node["SummonEntityPool"].Items()) {}
};

/// Summons several of a pool on random free tiles, wherever it was aimed.
class SummonMultipleSkill : public SummoningRandomSkill {
public:
    explicit SummonMultipleSkill(const ContentNode& node)
        : SummoningRandomSkill(node), m_SummonCount(node.Get<int>("SummonCount")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        std::vector<Hex*> hexes = Find<HexMapState>()->GetPassableHexes();
        Dice().Shuffle(hexes);
        for (int i = 0; i < std::min(m_SummonCount, static_cast<int>(hexes.size())); ++i)
            SummonElsewhere(*hexes[i], launch);
    }

    int m_SummonCount;
};

/// Turns tiles of one kind back into ground and summons on each, wherever it was aimed.
class SummonConvertTilesSkill : public SummoningSkill {
public:
    explicit SummonConvertTilesSkill(const ContentNode& node)
        : SummoningSkill(node), m_Kind(node["HexTypeId"]), m_ConvertLimit(std::max(1, node.Get<int>("ConvertLimit"))) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        HexMapState& board = *Find<HexMapState>();
        std::vector<Hex*> hexes = board.GetHexesOfType(m_Kind.Id());
        hexes.resize(std::min<size_t>(hexes.size(), m_ConvertLimit));
        for (const Hex* hex : hexes)
            board.CreateBaseTile(hex->GetID());
        for (Hex* hex : hexes)
            SummonElsewhere(*hex, launch);
    }

    TileKind m_Kind;
    int m_ConvertLimit;
};

} // namespace

REGISTER_SKILL(SummoningSkill);
REGISTER_SKILL(SummoningRandomSkill);
REGISTER_SKILL(SummonMultipleSkill);
REGISTER_SKILL(SummonConvertTilesSkill);
