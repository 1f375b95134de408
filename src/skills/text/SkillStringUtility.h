#pragma once

#include "skills/SkillEnums.h"

#include <string>
#include <string_view>
#include <vector>

class ScriptableSkill;

/// The rich-text phrases of which the descriptions of skills, statuses, tiles and orbs are made.
namespace SkillStringUtility {

// Inline pictures; each ends with a blank.
std::string GetHPIcon();
std::string GetAPIcon();
std::string GetMPIcon();
std::string GetCriticalIcon();
std::string GetHealingIcon();

/// 0.25 gives "25%".
std::string GetPercentage(float value);

// A value in red below its base, in green above it.
std::string GetColoredString(int baseValue, int value);
std::string GetColoredString(float baseValue, float value);
std::string GetColoredFloatString(float baseValue, float value);
/// `color` is "#RRGGBB".
std::string GetColoredString(std::string_view text, std::string_view color);

std::string GetSkillNameString(const ScriptableSkill& skill);
std::string GetLinkedSkillNameString(const ScriptableSkill& skill);

std::string GetKeywordColored(std::string_view keyWord);
std::string GetKillShotString();
std::string GetCriticalHitString();
std::string GetRawCriticalHitString();
std::string GetLifeStealString();
std::string GetFriendlyFireString();
std::string GetIgnoresVisibilityString();

/// A bulleted list, indented from `indentIndex` on when that is at least 1. The pre-cooldown line is
/// appended to `pieces` itself, so the caller's list ends with it.
std::string CreateDetailsString(std::vector<std::string>& pieces, int indentIndex, int precooldown);
/// The same on one line, also appending the pre-cooldown line to `pieces`.
std::string CreateWritableDetailsString(std::vector<std::string>& pieces, int indentIndex, int precooldown);
/// Each non-empty line of `details` behind a bullet.
std::string CreateDurationDetailsString(std::string_view details);
std::string GetPrecooldownString(int precooldown);
std::string GetIndentSpaces();

std::string GetDamageTypeIcon(DamageType type);
std::string GetBaseDamageString(DamageType type, int damage);
std::string GetBaseDamageString(const ScriptableSkill& skill, int damage);
std::string GetColoredBaseDamageString(DamageType type, int baseDamage, int damage);
std::string GetColoredBaseDamageString(const ScriptableSkill& skill, int baseDamage, int damage);
/// The damage phrase in the form that suits the skill: plain, to an area, or as a loss of the caster's.
std::string GetDamageString(const ScriptableSkill& skill, int damage);
std::string GetAoEDamageString(const ScriptableSkill& skill, int damage);
std::string GetColoredDamageString(const ScriptableSkill& skill, DamageType type, int baseDamage, int damage);
std::string GetColoredDamageString(const ScriptableSkill& skill, int baseDamage, int damage);
std::string GetColoredAoEDamageString(const ScriptableSkill& skill, int baseDamage, int damage);
std::string GetBaseDamagePerString(DamageType type, float damagePer);
std::string GetDamagePerString(float damagePer, DamageType type);
std::string GetPhysicalPerString(float damagePer);
std::string GetMagicalPerString(float damagePer);
std::string GetNeutralPerString(float damagePer);
std::string GetDamageProgressString(const ScriptableSkill& skill, int progress, int maxProgress);
std::string GetAllAffectedString(bool selfIncluded);
std::string GetCastedOnAllString();
std::string GetReboundString();

std::string GetHealString(int healAmount);
std::string GetColoredHealString(int baseHeal, int heal);
std::string GetHealAmountString(int healAmount);
std::string GetAPString(int ap);
std::string GetMPString(int mp);
std::string GetAPString(int ap, bool duration, bool toTarget);
std::string GetMPString(int mp, bool duration, bool toTarget, bool castSelf);
std::string GetAPReduceDurString(float ap);
std::string GetRangeString(int range, bool decrease);
std::string GetCritString(float critChance);

std::string GetAddStacksString(int stacks);
std::string GetRemoveStacksString(int stacks);
std::string GetHexSkillInfoString(bool aoE);

// "Name: value", or nothing for a value that is zero or empty.
std::string GetDataString(std::string_view name, float value);
std::string GetDataString(std::string_view name, int value);
std::string GetDataString(std::string_view name, std::string_view value);
std::string GetDataString(std::string_view name, float baseValue, float value, bool per);

} // namespace SkillStringUtility
