/*
 * The base of the damage skills: it turns a base damage into a hit and describes it. A launch goes
 * through Calculate, which applies caster, type and critical result, and then through Hit. Derived
 * classes override OnServerLaunch or GetExtraPieces and reuse the helpers, which rely on
 * GetDamageType for the type.
 */
#include "skills/damage/DamageSkill.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "skills/ClassRegistry.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/text/StatusStringUtility.h"

namespace {

constexpr float kShakePerDamage = 0.004f;
// The cap is reached at 30 damage, as 30 * 0.004 = 0.12.
constexpr float kMaxShake = 0.12f;

} // namespace

DamageSkill::DamageSkill(const ContentNode& node) : ScriptableSkill(node), Damage(node.Get<int>("Damage")) {}

DamageType DamageSkill::GetDamageType() const {
    // A type set by a derived class wins; without one, the type comes from ScriptableSkill.
    return m_DamageType.value_or(ScriptableSkill::GetDamageType());
}

DetailPieces DamageSkill::GetDetailsPieces(const IEntity* caster) const {
    DetailPieces pieces = GetExtraPieces(caster);
    // Both inserts go to the front, so the final order is visibility note, damage, extra pieces.
    pieces.insert(pieces.begin(), GetDamageText(Damage, caster));
    if (!UseFoW)
        pieces.insert(pieces.begin(), SkillStringUtility::GetIgnoresVisibilityString());
    return pieces;
}

void DamageSkill::OnServerLaunch(const SkillLaunch& launch) const {
    Hit(launch, Calculate(launch));
}

float DamageSkill::GetCameraShake() const {
    return std::min(kMaxShake, static_cast<float>(Damage) * kShakePerDamage);
}

std::string DamageSkill::GetPlainDamageText(const IEntity* caster) const {
    const DamageType type = GetDamageType();
    // No launch exists yet, so the text shows the damage without a critical hit. Without a caster
    // it shows the base value twice over.
    const int damage = caster ? SkillDamageExtensions::GetCalculatedDamage(Damage, *caster, type, false) : Damage;
    return SkillStringUtility::GetColoredBaseDamageString(type, Damage, damage);
}

int DamageSkill::Calculate(const SkillLaunch& launch, int baseDamage) const {
    return SkillDamageExtensions::GetCalculatedDamage(baseDamage, *launch.CasterEntity(), GetDamageType(),
                                                      launch.IsCritical);
}

int DamageSkill::CalculateScaled(const SkillLaunch& launch, float factor) const {
    // The factor applies after the caster's scaling, and the cast drops the fraction.
    return static_cast<int>(factor * static_cast<float>(Calculate(launch)));
}

void DamageSkill::Hit(const SkillLaunch& launch, int damage, SkillActions::FollowUp followUp) const {
    SkillActions::DoDamage(launch, GetDamageType(), damage, std::move(followUp));
}

bool DamageSkill::TargetHas(const SkillLaunch& launch, StatusType status) {
    const Ref<IEntity> target = launch.TargetEntity();
    // A launch may have no target entity, which counts as not having the status.
    return target && target->GetStatuses()->IsActive(status);
}

std::string DamageSkill::IfTargetHas(StatusType status) {
    return " if target has " + StatusStringUtility::GetStatusNameColored(status);
}

std::string DamageSkill::GetHPLimitText(float fraction, const IEntity* caster) {
    if (!caster)
        return SkillStringUtility::GetPercentage(fraction);
    // Cut to whole hit points: 0.25 of a maximum of 50 is shown as 12.
    return std::to_string(static_cast<int>(fraction * static_cast<float>(caster->GetHitpoints()->GetMax())));
}

REGISTER_SKILL(DamageSkill);
