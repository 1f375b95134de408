/*
 * Raises the base damage by the usages that the caster's launcher has counted for this skill, so
 * the growing state lives there and not in the skill.
 */
#include "skills/damage/DamageProgressiveSkill.h"

#include "entities/contracts/IEntity.h"
#include "skills/ClassRegistry.h"
#include "skills/launch/ISkillLauncher.h"
#include "skills/text/SkillStringUtility.h"

DamageProgressiveSkill::DamageProgressiveSkill(const ContentNode& node)
    : DamageSkill(node), m_Progress(node.Get<int>("Progress")), m_MaxProgress(node.Get<int>("MaxProgress")) {}

DetailPieces DamageProgressiveSkill::GetDetailsPieces(const IEntity* caster) const {
    return {GetDamageText(caster ? GetCurrentBaseDamage(*caster) : Damage, caster),
            SkillStringUtility::GetDamageProgressString(*this, m_Progress, m_MaxProgress)};
}

void DamageProgressiveSkill::OnServerLaunch(const SkillLaunch& launch) const {
    const IEntity& caster = *launch.CasterEntity();
    Hit(launch, Calculate(launch, GetCurrentBaseDamage(caster)));
    // Counted after the hit, so the first one deals plain Damage.
    caster.GetLauncher()->AddUsage(*this);
}

int DamageProgressiveSkill::GetCurrentBaseDamage(const IEntity& caster) const {
    // The cap limits the bonus, not the usages: with a progress of 3 and a maximum of 10, 2 usages
    // add 6 and 4 add 10.
    return Damage + std::min(caster.GetLauncher()->GetUsages(*this) * m_Progress, m_MaxProgress);
}

REGISTER_SKILL(DamageProgressiveSkill);
