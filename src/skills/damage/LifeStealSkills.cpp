#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/statuses/StatusType.h"
#include "match/referee/MatchState.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

using namespace SkillStringUtility;

namespace {

/// Heals its caster by what a hit took from the target, if it took anything.
class DamageHealSkill : public DamageSkill {
public:
    using DamageSkill::DamageSkill;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const int damage = Calculate(launch);
        Hit(launch, damage, [this, launch, damage](const HpUpdateResult& result) {
            if (result.IsUpdated && MayStealLife(launch))
                StealLife(launch, damage, *launch.CasterEntity());
        });
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetLifeStealString()}; }

    /// Asked after the hit.
    virtual bool MayStealLife(const SkillLaunch&) const { return true; }

    /// Heals by the damage after the target's resistance, however little life the target had left.
    void StealLife(const SkillLaunch& launch, int damage, IEntity& healed) const {
        const Ref<IEntity> target = launch.TargetEntity();
        if (!target || damage <= 0)
            return;
        const int heal = SkillDamageExtensions::GetDamage(damage, target->GetStats()->GetResistance(GetDamageType()));
        SkillActions::ChangeHP(healed, heal, *launch.CasterEntity(), launch.IsCritical);
    }
};

/// Changes the target's AP, and steals life.
class DamageHealDecAPSkill : public DamageHealSkill {
public:
    explicit DamageHealDecAPSkill(const ContentNode& node) : DamageHealSkill(node), m_AP(node.Get<int>("AP")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->IncreaseAP(m_AP);
        DamageHealSkill::OnServerLaunch(launch);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetLifeStealString(), GetAPString(m_AP, false, true)};
    }

    int m_AP;
};

/// Changes the target's MP, and steals life.
class DamageHealDecMPSkill : public DamageHealSkill {
public:
    explicit DamageHealDecMPSkill(const ContentNode& node) : DamageHealSkill(node), m_MP(node.Get<int>("MP")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->IncreaseMP(m_MP);
        DamageHealSkill::OnServerLaunch(launch);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetLifeStealString(), GetMPString(m_MP, false, true, false)};
    }

    int m_MP;
};

/// Steals life only from a target that carries a status.
class DamageStatusLifestealSkill : public DamageHealSkill {
public:
    explicit DamageStatusLifestealSkill(const ContentNode& node)
        : DamageHealSkill(node), m_Status(node.Get<StatusType>("StatusType")) {}

private:
    bool MayStealLife(const SkillLaunch& launch) const override { return TargetHas(launch, m_Status); }
    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetLifeStealString() + IfTargetHas(m_Status)};
    }

    StatusType m_Status;
};

/// Steals life only while its caster is low on it.
class DamageConditionHealSkill : public DamageHealSkill {
public:
    explicit DamageConditionHealSkill(const ContentNode& node)
        : DamageHealSkill(node), m_HPToHealDamage(node.Get<float>("HPToHealDamage")) {}

private:
    bool MayStealLife(const SkillLaunch& launch) const override {
        return SkillActions::GetHPFraction(*launch.CasterEntity()) < m_HPToHealDamage;
    }

    DetailPieces GetExtraPieces(const IEntity* caster) const override {
        return {GetLifeStealString() + " if " + GetHPIcon() + " below " + GetHPLimitText(m_HPToHealDamage, caster)};
    }

    float m_HPToHealDamage;
};

/// Steals life from a target on one kind of tile, even when the hit is absorbed.
class DamageOnHexLifeStealSkill : public DamageHealSkill {
public:
    explicit DamageOnHexLifeStealSkill(const ContentNode& node) : DamageHealSkill(node), m_Kind(node["HexTypeID"]) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const int damage = Calculate(launch);
        Hit(launch, damage);
        // The tile as the hit has left it; a target that falls keeps its tile until it is gone.
        if (m_Kind.IsKindOf(launch.TargetHex()))
            StealLife(launch, damage, *launch.CasterEntity());
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetLifeStealString() + " if target is on " + m_Kind.GetHexString()};
    }

    TileKind m_Kind;
};

/// Channels the stolen life to the first living fighter of a type, such as its caster's boss.
class DamageRestoreTargetSkill : public DamageHealSkill {
public:
    explicit DamageRestoreTargetSkill(const ContentNode& node)
        : DamageHealSkill(node),
          m_EntityType(node.Get<EntityType>("EntityType")),
          m_ChannelEffect(SkillEffect::Read(node, "ChannelEffect", GetRamp())) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const int damage = Calculate(launch);
        Hit(launch, damage);
        if (const Ref<IEntity> healed = Find<MatchState>()->GetEntity(m_EntityType); healed && damage > 0) {
            DoEffect(healed->Object(), m_ChannelEffect);
            StealLife(launch, damage, *healed);
        }
    }

    EntityType m_EntityType;
    SkillEffect m_ChannelEffect;
};

} // namespace

REGISTER_SKILL(DamageHealSkill);
REGISTER_SKILL(DamageHealDecAPSkill);
REGISTER_SKILL(DamageHealDecMPSkill);
REGISTER_SKILL(DamageStatusLifestealSkill);
REGISTER_SKILL(DamageConditionHealSkill);
REGISTER_SKILL(DamageOnHexLifeStealSkill);
REGISTER_SKILL(DamageRestoreTargetSkill);
