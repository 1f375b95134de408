#pragma once

#include "skills/SkillEnums.h"

class IEntity;
class ScriptableSkill;

/// The game's damage arithmetic: single precision, and always truncated.
namespace SkillDamageExtensions {

/// A base damage after the caster's bonus for that type and the critical multiplier; never negative.
int GetCalculatedDamage(int baseDamage, const IEntity& caster, DamageType damageType, bool isCritical);
/// A hit after a resistance, which is not capped: above 1 the result is negative.
int GetDamage(int damage, float resistance);
/// The critical damage of a `DamageSkill`; 0 for any other skill.
int GetDamage(const IEntity& caster, const ScriptableSkill& skill);

} // namespace SkillDamageExtensions
