#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/DamageSkill.h"
#include "skills/text/SkillStringUtility.h"

using namespace SkillStringUtility;

namespace {

/// Changes the target's AP along with the hit. Cast on oneself, it trades a fixed loss of HP for AP.
class DamageAPSkill : public DamageSkill {
public:
    explicit DamageAPSkill(const ContentNode& node) : DamageSkill(node), m_AP(node.Get<int>("AP")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return DamageSkill::GetDetailsPieces(IsTrade() ? nullptr : caster);
    }

    bool CanAICastSkill(const AITargetData& data) const override {
        return !IsTrade() || (data.TargetEntity && Damage < data.TargetEntity->GetHitpoints()->GetCurrent());
    }

private:
    bool IsTrade() const { return HasCastableTarget(TargetType::Self); }

    void OnServerLaunch(const SkillLaunch& launch) const override {
        if (IsTrade())
            SkillActions::DoDamage(launch, DamageType::Neutral, Damage);
        else
            DamageSkill::OnServerLaunch(launch);
        launch.TargetEntity()->IncreaseAP(m_AP);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override { return {GetAPString(m_AP, false, true)}; }

    int m_AP;
};

/// Changes the target's MP and AP, and then hits it.
class DamageAPMPSkill : public DamageSkill {
public:
    explicit DamageAPMPSkill(const ContentNode& node)
        : DamageSkill(node), m_MPChange(node.Get<int>("MPChange")), m_APChange(node.Get<int>("APChange")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->IncreaseMP(m_MPChange);
        launch.TargetEntity()->IncreaseAP(m_APChange);
        DamageSkill::OnServerLaunch(launch);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetMPString(m_MPChange, false, true, HasCastableTarget(TargetType::Self)),
                GetAPString(m_APChange, false, true)};
    }

    int m_MPChange;
    int m_APChange;
};

/// Hits, and then takes MP from the target.
class DamageMPSkill : public DamageSkill {
public:
    explicit DamageMPSkill(const ContentNode& node) : DamageSkill(node), m_MPDecrease(node.Get<int>("MPDecrease")) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DamageSkill::OnServerLaunch(launch);
        launch.TargetEntity()->IncreaseMP(-m_MPDecrease);
    }

    DetailPieces GetExtraPieces(const IEntity*) const override {
        return {GetMPString(-m_MPDecrease, false, true, HasCastableTarget(TargetType::Self))};
    }

    int m_MPDecrease;
};

/// Hits, and then gives its caster one stack of each status that the target carries.
class DamageStealStatusSkill : public DamageSkill {
public:
    using DamageSkill::DamageSkill;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DamageSkill::OnServerLaunch(launch);
        const auto& statuses = launch.TargetEntity()->GetStatuses()->GetStatusesData();
        SkillActions::ChangeStatuses(*launch.CasterEntity(), StatusData::ConvertToTypes(statuses), {});
    }
};

/// The plain hit with which a minion ends itself once its master is dead.
class SuicideWhenDeadSkill : public DamageSkill {
public:
    using DamageSkill::DamageSkill;
};

} // namespace

REGISTER_SKILL(DamageAPSkill);
REGISTER_SKILL(DamageAPMPSkill);
REGISTER_SKILL(DamageMPSkill);
REGISTER_SKILL(DamageStealStatusSkill);
REGISTER_SKILL(SuicideWhenDeadSkill);
