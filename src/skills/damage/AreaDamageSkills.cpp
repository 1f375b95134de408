/*
 * Defines damage skills that reach beyond a plain hit on one target. Some override
 * GetCustomTargetIds to choose who is hit, and others override OnServerLaunch to change the
 * ground, the target or its place before DamageSkill deals the damage. OnServerLaunch handles one
 * target's share, so a skill with many targets goes through it once for each. The classes are
 * local to this file and are reached through the registrations at its end.
 */
#include "board/grid/Hex.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "entities/contracts/IEntity.h"
#include "entities/movement/EntityPositionModifier.h"
#include "entities/statuses/StatusType.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

#include <algorithm>

using namespace SkillStringUtility;

namespace {

/// Hits everybody, friend and foe.
class DamageAllSkill : public DamageSkill {
public:
    // The caster is spared unless the content says otherwise.
    explicit DamageAllSkill(const ContentNode& node)
        : DamageSkill(node), m_DoDamageCaster(node.Get("DoDamageCaster", false)) {}

    std::vector<std::string> GetCustomTargetIds(const SceneObject& caster) const override {
        return m_DoDamageCaster ? SkillActions::GetAliveIds() : SkillActions::GetAliveIdsExcept(caster);
    }

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetDamageText(Damage, caster) + " " + GetAllAffectedString(m_DoDamageCaster)};
    }

private:
    bool m_DoDamageCaster;
};

/// Hits everybody else and, when its caster is among the targets, turns the whole board into one kind.
class HexMapDamageAllSkill : public DamageAllSkill {
public:
    explicit HexMapDamageAllSkill(const ContentNode& node) : DamageAllSkill(node), m_Kind(node["HexId"]) {
        // Assigned in the body because the member belongs to a base class and can't stand in the
        // initializer list. It replaces whatever the base constructor set.
        m_DamageType = node.Get("DamageType", DamageType::Magical);
    }

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {TileKind::GetRandomizeString({m_Kind}, true),
                GetPlainDamageText(caster) + " " + GetAllAffectedString(false)};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The caster's share changes the board in place of hurting the caster. With five targets
        // including the caster, one launch deals the board and four deal damage. DoDamageCaster
        // decides whether the caster is among them, and without it the board stays as it is.
        if (launch.Target == launch.Caster)
            TileKind::DealBoard({m_Kind});
        else
            DamageSkill::OnServerLaunch(launch);
    }

    TileKind m_Kind;
};

/// Hits everybody who stands on one kind of tile.
class DamageAllOnHexSkill : public DamageSkill {
public:
    explicit DamageAllOnHexSkill(const ContentNode& node) : DamageSkill(node), m_Kind(node["HexTypeID"]) {}

    std::vector<std::string> GetCustomTargetIds(const SceneObject&) const override {
        // The caster parameter is ignored: friends, and the caster too, are hit when they stand on
        // this kind of tile.
        return SkillActions::GetAliveIds([this](const IEntity& entity) { return m_Kind.IsKindOf(entity.GetHex()); });
    }

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetPlainDamageText(caster) + " to characters on " + m_Kind.GetHexString()};
    }

    bool CanAICastSkill(const AITargetData& data) const override {
        const auto isOfKind = [this](const Hex* hex) { return m_Kind.IsKindOf(hex); };
        // The AI holds back while it stands on such a tile itself, since it would be among the
        // targets, and also when nobody stands on one.
        return !isOfKind(data.MyHex) && std::ranges::any_of(data.MannedHexes, isOfKind);
    }

private:
    TileKind m_Kind;
};

/// Hits every enemy, and in full only those that are revealed.
class DamageMarkedSkill : public DamageSkill {
public:
    explicit DamageMarkedSkill(const ContentNode& node)
        : DamageSkill(node), m_ShareWithoutMark(node.Get<float>("DamagePerWithoutMark")) {}

    std::vector<std::string> GetCustomTargetIds(const SceneObject& caster) const override {
        // The caster must be an entity, as it is dereferenced without a test.
        const int team = caster.Get<IEntity>()->GetTeamID();
        return SkillActions::GetAliveIds([team](const IEntity& entity) { return entity.GetTeamID() != team; });
    }

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetDamageText(Damage, caster) + " to all Marked characters"};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // A revealed target is hit at scale 1 and another at the share from the content: with 0.4,
        // the damage is scaled by 0.4.
        Hit(launch, CalculateScaled(launch, TargetHas(launch, StatusType::Reveal) ? 1 : m_ShareWithoutMark));
    }

    float m_ShareWithoutMark;
};

/// Changes the ground under and around the target, and then hits it.
class DamageSetHexSkill : public DamageSkill {
public:
    explicit DamageSetHexSkill(const ContentNode& node)
        : DamageSkill(node), m_Kind(node["HexDataID"]), m_HexAoeRange(node.Get("HexAoeRange", 0)) {
        // Read without a default, unlike in HexMapDamageAllSkill, so the content has to name the
        // type.
        m_DamageType = node.Get<DamageType>("DamageType");
    }

    bool CanHitObjects() const override { return false; }

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The ground changes before the hit, so the damage is dealt with the new tile already in
        // place. A target without a hex skips this step and is still hit.
        if (const Hex* hex = launch.TargetHex())
            Terramorph(*hex);
        DamageSkill::OnServerLaunch(launch);
    }

    // The step that a subclass replaces to lay tiles in another pattern, while OnServerLaunch
    // keeps the order of ground first and hit second.
    virtual void Terramorph(const Hex& centre) const { m_Kind.LayAround(&centre, m_HexAoeRange); }
    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {TileKind::GetRandomizeString({m_Kind}, false)};
    }
    int GetDetailIntentIndex() const override { return 3; }

    TileKind m_Kind;

private:
    int m_HexAoeRange;
};

/// Changes the empty tiles next to the target, and then hits it.
class DamageSurroundHexSkill : public DamageSetHexSkill {
public:
    using DamageSetHexSkill::DamageSetHexSkill;

private:
    void Terramorph(const Hex& centre) const override {
        for (const Hex* hex : Find<HexMapState>()->GetHexesInDistance(centre, 1)) {
            // Occupied tiles keep their ground, and so does the target's own, since the target
            // stands on it. With six neighbours of which two are occupied, four change.
            // HexAoeRange plays no part here.
            if (!hex->IsManned)
                m_Kind.LayOn(*hex);
        }
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {"Surround target with " + m_Kind.GetHexString()};
    }
    // Replaces the base class's 3 with a value that is no position in the list of pieces.
    int GetDetailIntentIndex() const override { return -1; }
};

/// Is cast on tiles, and hits whoever stands there.
class DamageHexSkill : public DamageSkill {
public:
    using DamageSkill::DamageSkill;

    TileTarget GetAITileTarget(const AITargetData&) const override { return TileTarget::Enemy; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The launch arrives with a tile as its target, so a new one is made with the entity on
        // that tile and the same caster and critical flag. An empty tile takes no damage. There is
        // no test of teams, so an ally standing there is hit as well. HandleStatuses still gets
        // the original launch with the tile, and so finds no entity to give statuses to.
        if (const Ref<IEntity> victim = Find<HexMapState>()->GetEntityOnHex(launch.TargetHex()->GetID()))
            DamageSkill::OnServerLaunch({launch.Caster, &victim->Object(), launch.IsCritical});
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetFriendlyFireString()}; }
};

/// Throws the target onto a random tile, into the void if there is any, and then hits it.
class DamageTeleportSkill : public DamageSkill {
public:
    using DamageSkill::DamageSkill;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The move comes first, so the hit is dealt where the target has landed. The target must
        // be an entity, as it is dereferenced without a test.
        EntityPositionModifier::RandomizeEntityPosition(*launch.TargetEntity(), {}, HexDataTypes::VoidHexId);
        DamageSkill::OnServerLaunch(launch);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {"Teleport target to random (Void) tile"}; }
};

} // namespace

// The classes above sit in an unnamed namespace, so no other file can name them. A new skill class
// here needs its own line below.
REGISTER_SKILL(DamageAllSkill);
REGISTER_SKILL(HexMapDamageAllSkill);
REGISTER_SKILL(DamageAllOnHexSkill);
REGISTER_SKILL(DamageMarkedSkill);
REGISTER_SKILL(DamageSetHexSkill);
REGISTER_SKILL(DamageSurroundHexSkill);
REGISTER_SKILL(DamageHexSkill);
REGISTER_SKILL(DamageTeleportSkill);
