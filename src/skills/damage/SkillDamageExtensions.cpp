/*
 * Works out damage in two independent steps, the caster's bonus with the critical multiplier and
 * the target's resistance, neither of which calls the other.
 */
#include "skills/damage/SkillDamageExtensions.h"

#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "skills/damage/DamageSkill.h"

namespace SkillDamageExtensions {

int GetCalculatedDamage(int baseDamage, const IEntity& caster, DamageType damageType, bool isCritical) {
    float damage = static_cast<float>(baseDamage);
    if (damageType == DamageType::Physical)
        damage *= 1 + caster.GetStats()->GetPhysicalDmgPer();
    else if (damageType == DamageType::Magical)
        damage *= 1 + caster.GetStats()->GetMagicalDmgPer();
    // A bonus below -1 would otherwise make the hit negative. Truncation waits until after the
    // multiplier: 10 with a bonus of 0.25 is 12.5, so a plain hit gives 12.
    damage = std::max(damage, 0.0f);
    return static_cast<int>(isCritical ? damage * GameConfigurations::CritMultiplier : damage);
}

int GetDamage(int damage, float resistance) {
    // For 10 damage, a resistance of 0.25 gives 7.5 and so 7, while -0.5 raises the hit to 15.
    return static_cast<int>((1 - resistance) * static_cast<float>(damage));
}

int GetDamage(const IEntity& caster, const ScriptableSkill& skill) {
    const DamageSkill* damageSkill = skill.As<DamageSkill>();
    return damageSkill ? GetCalculatedDamage(damageSkill->Damage, caster, skill.GetDamageType(), true) : 0;
}

} // namespace SkillDamageExtensions
