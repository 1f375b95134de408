#include "board/grid/Hex.h"
#include "engine/core/Ranges.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "match/referee/MatchState.h"
#include "skills/ClassRegistry.h"
#include "skills/SkillCatalog.h"
#include "skills/launch/ISkillLauncher.h"

#include <algorithm>

namespace {

/// A skill that makes or commands fighters in a way that other devices would not hear of. Online it does nothing.
class LocalSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    bool WorksOnline() const override { return false; }

private:
    void OnServerLaunch(const SkillLaunch&) const override {}
};

/// Puts a fighter on the target tile, with no limit to their number.
class LocalSpawnSkill : public LocalSkill {
public:
    void CheckReferences(const ContentNode& node) const override { EntityTemplates::Read(node["SummonEntity"]); }
    bool CanLandOn(const Hex& hex) const override { return !hex.IsManned; }
    TileTarget GetAITileTarget(const AITargetData&) const override { return TileTarget::Empty; }

protected:
    explicit LocalSpawnSkill(const ContentNode& node)
        : LocalSkill(node), m_SummonEntity(node.Get<std::string>("SummonEntity")) {}

    const EntityTemplate& GetSummonTemplate() const { return EntityTemplates::Instance().Get(m_SummonEntity); }

    /// Null when the tile is taken.
    Ref<IEntity> SpawnAt(const SkillLaunch& launch) const {
        Hex& hex = *launch.TargetHex();
        const IEntity& caster = *launch.CasterEntity();
        // Two fighters on one tile would corrupt the board: the first of them to leave would mark the tile free under
        // the other, and a third could walk in.
        if (hex.IsManned)
            return nullptr;
        return Find<EntitySpawner>()->SpawnSummon(GetSummonTemplate(), hex, caster.GetTeamID(), caster.GetId(), ID);
    }

private:
    std::string m_SummonEntity;
};

/// Makes a double that bears its caster's wounds.
class CloningSkill : public LocalSpawnSkill {
public:
    explicit CloningSkill(const ContentNode& node) : LocalSpawnSkill(node) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {"Summons a clone", "Max Clones: Unrestricted"};
    }

private:
    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override {
        const int wounds = launch.CasterEntity()->GetHitpoints()->GetLost();
        if (const Ref<IEntity> clone = SpawnAt(launch))
            clone->GetHitpoints()->IncreaseHP(-wounds, DamageType::Neutral);
    }
};

/// Brings back a kind of fighter that has died in this match, one at a time.
class RessurectionSkill : public LocalSpawnSkill {
public:
    explicit RessurectionSkill(const ContentNode& node) : LocalSpawnSkill(node) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {"Ressurects a random dead ally", "Max Ressurections: Unrestricted"};
    }

private:
    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override {
        const std::vector<std::string>& dead = Find<MatchState>()->DeadEntityNames();
        const bool hasDied = Contains(dead, GetSummonTemplate().GetName());
        if (hasDied && Find<SummonTracker>()->GetAliveSummons(ID, launch.CasterEntity()->GetId()).empty())
            SpawnAt(launch);
    }
};

/// Has each of its caster's summons cast another skill on itself, for free.
class DamageSummonSourceSkill : public LocalSkill {
public:
    explicit DamageSummonSourceSkill(const ContentNode& node)
        : LocalSkill(node), m_TriggeredSkill(node.Get<int>("TriggeredSkill")) {}

    void CheckReferences(const ContentNode& node) const override { SkillCatalog::Read(node["TriggeredSkill"]); }
    DetailPieces GetDetailsPieces(const IEntity*) const override { return {}; }

private:
    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override {
        const ScriptableSkill& triggered = SkillCatalog::Instance().Get(m_TriggeredSkill);
        for (const Ref<IEntity>& summon : Find<SummonTracker>()->GetAliveSummons(launch.CasterEntity()->GetId())) {
            if (summon && summon->IsAlive())
                summon->GetLauncher()->FreeUseSkill(triggered, summon->Object());
        }
    }

    int m_TriggeredSkill;
};

} // namespace

REGISTER_SKILL(CloningSkill);
REGISTER_SKILL(RessurectionSkill);
REGISTER_SKILL(DamageSummonSourceSkill);
