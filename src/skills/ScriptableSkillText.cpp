/*
 * Builds the texts that describe a skill, with numbers worked out for a given caster or, without
 * one, from the skill's base values. The subclass supplies its own lines through GetDetailsPieces,
 * and GetDetailsText adds the status lines and joins them all. The damage helpers at the end are
 * what those subclasses call for their lines.
 */
#include "engine/core/Enum.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "skills/ScriptableSkill.h"
#include "skills/damage/SkillDamageExtensions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/text/StatusStringUtility.h"

using namespace SkillStringUtility;

std::string ScriptableSkill::GetDetailsText(const IEntity* caster) const {
    DetailPieces pieces = GetDetailsPieces(caster);
    // Status lines go behind the skill's own pieces, so the index from GetDetailIntentIndex keeps
    // pointing at the same piece however many statuses there are.
    for (std::string& line : GetStatusesStrings())
        pieces.push_back(std::move(line));
    if (!RemovedStatuses.empty())
        pieces.push_back(GetRemovedStatusesString());
    return CreateDetailsString(pieces, GetDetailIntentIndex(), PreCooldown);
}

std::string ScriptableSkill::GetWritableDetailsText() const {
    // Null stands for no caster, so damage shows its base value. Status lines are left out of this
    // text.
    DetailPieces pieces = GetDetailsPieces(nullptr);
    return CreateWritableDetailsString(pieces, GetDetailIntentIndex(), PreCooldown);
}

DetailPieces ScriptableSkill::GetStatusesStrings() const {
    // The same test as in CasterLaunch, so the text names the caster in just the cases where the
    // statuses are laid during the caster's part.
    const bool isForCaster = HasStatusTarget(TargetType::Self) && !HasCastableTarget(TargetType::Self);
    return StatusStringUtility::GetSkillDescription(Statuses,
                                                    isForCaster ? StatusTargetType::Self : GetStatusRecipient());
}

std::string ScriptableSkill::GetRemovedStatusesString() const {
    return StatusStringUtility::GetRemovedSkillDescription(RemovedStatuses);
}

std::string ScriptableSkill::GetSkillTypesText() const {
    return EnumName(MainType) + ", " + EnumName(SubType);
}

std::string ScriptableSkill::GetCastableTargetsText() const {
    std::string text;
    for (TargetType target : CastableTargets)
        text += (text.empty() ? "" : ", ") + EnumName(target);
    return text;
}

std::string ScriptableSkill::GetCritDetails(const IEntity& caster) const {
    // Without a bonus of its own the skill shows a plain zero, and the caster's critical chance is
    // not mentioned.
    if (CritChance == 0)
        return "0%";
    // Chances are fractions: a bonus of 0.05 on a caster with 0.1 passes 5 as the base and 15 as
    // the total.
    return GetColoredString(CritChance * 100, (caster.GetStats()->GetCriticalPer() + CritChance) * 100) + "%";
}

std::string ScriptableSkill::GetDamageText(int baseDamage, const IEntity* caster) const {
    return GetDamageText(baseDamage, GetDamageType(), caster);
}

std::string ScriptableSkill::GetDamageText(int baseDamage, DamageType type, const IEntity* caster) const {
    // Without a caster both numbers passed on are equal, so the text shows no gain or loss.
    const int damage =
        caster ? SkillDamageExtensions::GetCalculatedDamage(baseDamage, *caster, type, false) : baseDamage;
    return GetColoredDamageString(*this, type, baseDamage, damage);
}
