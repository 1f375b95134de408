/*
 * Damage skills that add a gain or a price to their hit: points or healing for the caster, stacks
 * taken from the target, or HP and MP that the caster pays. The order around the hit carries the
 * rules. What depends on a kill waits in a follow-up for the HpUpdateResult, while what depends on
 * a critical hit reads the launch directly. Small base classes hold the shared flow, and their
 * subclasses supply a PointReward or override a hook such as MustPay.
 */
#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

using namespace SkillStringUtility;

namespace {

/// AP or MP for a caster.
struct PointReward {
    int Points = 0;
    // Selects which of the two pools Points goes to, both when it is given and in the text. A
    // reward that does not set it gives AP.
    bool IsMP = false;

    void GiveTo(IEntity& caster) const { IsMP ? caster.IncreaseMP(Points) : caster.IncreaseAP(Points); }
    std::string GetText() const {
        return IsMP ? GetMPString(Points, false, false, false) : GetAPString(Points, false, false);
    }
};

/// Rewards its caster for a hit that kills.
class KillShotSkill : public DamageSkill {
protected:
    // Protected, because the class is only a base: a subclass has to choose the reward.
    KillShotSkill(const ContentNode& node, PointReward reward) : DamageSkill(node), m_Reward(reward) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // Whether the target died is known only from the result, so the reward has to wait in the
        // follow-up. The launch is copied into it to keep the caster reachable.
        Hit(launch, Calculate(launch), [this, launch](const HpUpdateResult& result) {
            if (result.IsDead)
                m_Reward.GiveTo(*launch.CasterEntity());
        });
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetKillShotString() + m_Reward.GetText()}; }

    PointReward m_Reward;
};

struct KillShotAPSkill : KillShotSkill {
    explicit KillShotAPSkill(const ContentNode& node) : KillShotSkill(node, {.Points = node.Get<int>("KillShotAP")}) {}
};

struct KillShotMPSkill : KillShotSkill {
    explicit KillShotMPSkill(const ContentNode& node)
        : KillShotSkill(node, {.Points = node.Get<int>("KillShotMP"), .IsMP = true}) {}
};

/// Rewards its caster for a critical hit.
class CritRewardSkill : public DamageSkill {
protected:
    CritRewardSkill(const ContentNode& node, PointReward reward) : DamageSkill(node), m_Reward(reward) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DamageSkill::OnServerLaunch(launch);
        // The critical result is fixed before the hit, so no follow-up is needed. The reward does
        // not ask what the hit did to the target.
        if (launch.IsCritical)
            m_Reward.GiveTo(*launch.CasterEntity());
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetCriticalHitString() + m_Reward.GetText()}; }

    PointReward m_Reward;
};

struct CritDamageAPSkill : CritRewardSkill {
    explicit CritDamageAPSkill(const ContentNode& node)
        : CritRewardSkill(node, {.Points = node.Get<int>("APIncrease")}) {}
};

struct CritDamageMPSkill : CritRewardSkill {
    explicit CritDamageMPSkill(const ContentNode& node)
        : CritRewardSkill(node, {.Points = node.Get<int>("MPIncrease"), .IsMP = true}) {}
};

/// Hits, and then strips stacks from every status of the target.
class DamageDispellSkill : public DamageSkill {
public:
    explicit DamageDispellSkill(const ContentNode& node) : DamageSkill(node), m_Stacks(node.Get<int>("Stacks")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        // Replaces the usual list, so neither the visibility note nor GetExtraPieces takes part
        // here.
        return {GetPlainDamageText(caster), GetRemoveStacksString(m_Stacks)};
    }

    bool CanAICastSkill(const AITargetData& data) const override {
        // Keeps the AI from casting at an empty spot or at itself, where it would strip its own
        // statuses.
        return data.TargetEntity && data.TargetEntity != data.MyEntity;
    }

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The hit goes first and so meets the target with its stacks still in place.
        // KillShotHealSkill turns this order round.
        DamageSkill::OnServerLaunch(launch);
        Dispel(launch);
    }

    void Dispel(const SkillLaunch& launch) const { launch.TargetEntity()->GetStatuses()->RemoveStacks(m_Stacks); }

private:
    int m_Stacks;
};

/// Strips stacks first, so that invulnerability is no shelter, and heals its caster for a kill.
class KillShotHealSkill : public DamageDispellSkill {
public:
    explicit KillShotHealSkill(const ContentNode& node)
        : DamageDispellSkill(node), m_KillShotHeal(node.Get<int>("KillShotHeal")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        // Starts from the damage and the stack text of the parent and adds the heal at the end.
        DetailPieces pieces = DamageDispellSkill::GetDetailsPieces(caster);
        pieces.push_back(GetKillShotString() + GetHealString(m_KillShotHeal));
        return pieces;
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const int damage = Calculate(launch);
        // Has to come before Hit, or the statuses would still shield the target. The damage is
        // already worked out by then, so the strip does not alter that number.
        Dispel(launch);
        Hit(launch, damage, [this, launch](const HpUpdateResult& result) {
            // The heal is a fixed amount, passed as not critical even when the killing hit was.
            if (result.IsDead)
                SkillActions::ChangeHP(*launch.CasterEntity(), m_KillShotHeal, *launch.CasterEntity(), false);
        });
    }

    int m_KillShotHeal;
};

/// Costs its caster hit points for each target.
class DamageSacrificeSkill : public DamageSkill {
public:
    explicit DamageSacrificeSkill(const ContentNode& node)
        : DamageSkill(node), m_SacrificeHP(node.Get<int>("SacrificeHP")) {}

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DamageSkill::OnServerLaunch(launch);
        // Paid after the hit and whatever its outcome, since MustPay sees only the launch. The
        // price is the plain SacrificeHP with its sign turned, not scaled by the caster: 15
        // becomes a change of -15.
        if (MustPay(launch))
            SkillActions::ChangeHP(*launch.CasterEntity(), -m_SacrificeHP, *launch.CasterEntity(), launch.IsCritical);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetPriceText()}; }
    // The hook for subclasses that waive the price. One that overrides it should override
    // GetExtraPieces too, so that the text names the condition.
    virtual bool MustPay(const SkillLaunch&) const { return true; }
    std::string GetPriceText() const { return fmt::format("Deal {} damage to user", m_SacrificeHP); }

private:
    int m_SacrificeHP;
};

/// A critical hit waives the price.
class CritDamageSacrificeSkill : public DamageSacrificeSkill {
public:
    using DamageSacrificeSkill::DamageSacrificeSkill;

private:
    bool MustPay(const SkillLaunch& launch) const override { return !launch.IsCritical; }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetPriceText() + " if not " + GetRawCriticalHitString()};
    }
};

/// Spends all its caster's MP on the chance of a critical hit.
class DamageMPExhaustCritSkill : public DamageSkill {
public:
    explicit DamageMPExhaustCritSkill(const ContentNode& node)
        : DamageSkill(node), m_CritChancePerMP(node.Get<float>("CritChancePerMP")) {}

    float GetCritChance(const IEntity& caster) const override {
        // A skill with a critical chance of 0 stays at 0, however much MP the caster has.
        if (CritChance == 0)
            return 0;
        // The MP bonus is added to the usual chance: at 0.05 per MP, a caster with 4 MP gains 0.2.
        return m_CritChancePerMP * static_cast<float>(caster.GetCurrentMP()) + DamageSkill::GetCritChance(caster);
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DamageSkill::OnServerLaunch(launch);
        IEntity& caster = *launch.CasterEntity();
        // The MP goes only after the hit, as GetCritChance reads the current amount. Adding its
        // negative brings it to 0, and a caster without MP simply changes by 0.
        caster.IncreaseMP(-caster.GetCurrentMP());
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {
            fmt::format("Exhaust all {} from caster", GetMPIcon()),
            fmt::format("+{} {} per exhausted {}", GetPercentage(m_CritChancePerMP), GetCriticalIcon(), GetMPIcon())};
    }

    float m_CritChancePerMP;
};

} // namespace

// KillShotSkill and CritRewardSkill are not registered: their constructors also need a reward,
// which a content node alone does not give.
REGISTER_SKILL(KillShotAPSkill);
REGISTER_SKILL(KillShotMPSkill);
REGISTER_SKILL(CritDamageAPSkill);
REGISTER_SKILL(CritDamageMPSkill);
REGISTER_SKILL(DamageDispellSkill);
REGISTER_SKILL(KillShotHealSkill);
REGISTER_SKILL(DamageSacrificeSkill);
REGISTER_SKILL(CritDamageSacrificeSkill);
REGISTER_SKILL(DamageMPExhaustCritSkill);
