#include "engine/core/Random.h"
#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/Statuses.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"

#include <fmt/format.h>

namespace {

/// A number of hits, both ends included.
struct Repeats {
    int Min;
    int Max;

    explicit Repeats(const ContentNode& node) : Min(node.Get<int>("MinRepeats")), Max(node.Get<int>("MaxRepeats")) {
        if (Max < Min)
            node["MaxRepeats"].Fail("must not be below MinRepeats");
    }

    int Roll() const { return Dice().Range(Min, Max + 1); }
};

/// A damage skill that can hit several times.
class VolleySkill : public DamageSkill {
protected:
    using DamageSkill::DamageSkill;

    /// Each hit follows on the report of the one before, until `total` have landed or the target is dead.
    void RepeatDamage(const SkillLaunch& launch, int damage, int total, int completed = 0) const {
        Hit(launch, damage, [=, this](const HpUpdateResult& result) {
            if (result.IsDead || completed + 1 >= total)
                return;
            DoTargetEffect(launch, true, completed + 1);
            RepeatDamage(launch, damage, total, completed + 1);
        });
    }
};

/// Draws its base damage from `Damage` up to, but not including, `DamageMax`.
class DamageMinMaxSkill : public VolleySkill {
public:
    explicit DamageMinMaxSkill(const ContentNode& node) : VolleySkill(node), m_DamageMax(node.Get<int>("DamageMax")) {
        if (m_DamageMax < Damage)
            node["DamageMax"].Fail("must not be below Damage");
    }

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override { Hit(launch, RollDamage(launch)); }
    int RollDamage(const SkillLaunch& launch) const { return Calculate(launch, Dice().Range(Damage, m_DamageMax)); }

private:
    int m_DamageMax;
};

/// Lays a random debuff before the hit.
class DamageMinMaxDebuffSkill : public DamageMinMaxSkill {
public:
    using DamageMinMaxSkill::DamageMinMaxSkill;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->GetStatuses()->Apply({::Statuses::Instance().GetRandomStatus(StatusCategory::Debuff)});
        DamageMinMaxSkill::OnServerLaunch(launch);
    }
};

/// Hands one of its caster's statuses to the target before the hit.
class DamageMinMaxTransferStatusSkill : public DamageMinMaxSkill {
public:
    using DamageMinMaxSkill::DamageMinMaxSkill;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        SkillActions::TransferRandomStatus(*launch.CasterEntity(), *launch.TargetEntity());
        DamageMinMaxSkill::OnServerLaunch(launch);
    }
};

/// Deals one roll of damage a random number of times.
class DamageMinMaxRepeatSkill : public DamageMinMaxSkill {
public:
    explicit DamageMinMaxRepeatSkill(const ContentNode& node) : DamageMinMaxSkill(node), m_Hits(node) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        const int hits = m_Hits.Roll();
        RepeatDamage(launch, RollDamage(launch), hits);
    }

    Repeats m_Hits;
};

/// Hits a target that carries a status several times more.
class DamageStatusRepeatSkill : public VolleySkill {
public:
    explicit DamageStatusRepeatSkill(const ContentNode& node)
        : VolleySkill(node), m_Status(node.Get<StatusType>("Status")), m_ExtraHits(node) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        RepeatDamage(launch, Calculate(launch), 1 + (TargetHas(launch, m_Status) ? m_ExtraHits.Roll() : 0));
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {fmt::format("Repeat damage {}-{} times{}", m_ExtraHits.Min, m_ExtraHits.Max, IfTargetHas(m_Status))};
    }

    StatusType m_Status;
    Repeats m_ExtraHits;
};

} // namespace

REGISTER_SKILL(DamageMinMaxSkill);
REGISTER_SKILL(DamageMinMaxDebuffSkill);
REGISTER_SKILL(DamageMinMaxTransferStatusSkill);
REGISTER_SKILL(DamageMinMaxRepeatSkill);
REGISTER_SKILL(DamageStatusRepeatSkill);
