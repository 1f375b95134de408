/*
 * Supplies the steps from which a launcher builds a cast, and keeps the records that later
 * questions about cooldown, last skill and usages are answered from. Pay writes the cooldown and
 * the last skill; the usage count grows only through AddUsage.
 */
#include "skills/launch/SkillLauncherBase.h"

#include "board/targets/HexMapTargets.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "skills/ScriptableSkill.h"

void SkillLauncherBase::AddUsage(const ScriptableSkill& skill) {
    ++m_UsagesBySkill[skill.ID];
}

int SkillLauncherBase::GetUsages(const ScriptableSkill& skill) const {
    const auto found = m_UsagesBySkill.find(skill.ID);
    return found == m_UsagesBySkill.end() ? 0 : found->second;
}

void SkillLauncherBase::Pay(const ScriptableSkill& skill) {
    Get<IEntity>()->IncreaseAP(-skill.APCost);
    m_Cooldowns.AddUse(skill);
    // Only the address is kept, so the skill must outlive its use here.
    m_LastLaunchedSkill = &skill;
}

SkillLaunchData SkillLauncherBase::Decide(const ScriptableSkill& skill, SceneObject& target) {
    IEntity& caster = *Get<IEntity>();
    // A chance of zero is tested first: such a skill rolls no dice and is never critical, whatever
    // GetCritChance would return.
    return {.IsCritical = skill.CritChance != 0 && Dice().Value() <= skill.GetCritChance(caster),
            .Caster = &Object(),
            .Target = &target,
            .Skill = &skill,
            .TargetIds = Find<HexMapTargets>()->GetAffectedTargetIds(target, skill, caster)};
}

void SkillLauncherBase::Announce(SkillLaunchData cast, bool isBefore) {
    // `cast` is a copy, so the caller can announce the same data before and after.
    cast.IsBefore = isBefore;
    OnLaunched.Raise(cast);
}

void SkillLauncherBase::TurnTowards(const SceneObject& target) {
    const IEntity& caster = *Get<IEntity>();
    // No turn is made if either side has no tile.
    if (const Hex* hex = HexOf(target); hex && caster.GetHex())
        caster.GetMovement()->Rotate(*caster.GetHex(), *hex);
}

void SkillLauncherBase::PlayAttack() {
    Get<IEntity>()->GetFigure()->Play(FigureMotion::Attack);
}
