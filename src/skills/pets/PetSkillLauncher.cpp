/*
 * Aims a pet's skill from its owner, books the use for the cooldown, then runs the caster's part
 * once and the single-player part for each affected target.
 */
#include "skills/pets/PetSkillLauncher.h"

#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"

void PetSkillLauncher::LaunchSkill(const ScriptableSkill& skill, IEntity& owner) {
    SceneObject& target = skill.IsTileSkill() ? *Find<HexMapCreator>()->GetHexGO(owner.GetHex()) : owner.Object();
    const std::vector<std::string> ids = Find<HexMapTargets>()->GetAffectedTargetIds(target, skill, owner);
    m_Cooldowns.AddUse(skill);
    skill.CasterLaunch(target, false);
    // The ids were gathered before `CasterLaunch`, so each is looked up afresh and skipped if its
    // target is gone.
    for (const std::string& id : ids) {
        if (const Ref<SceneObject> affected = SkillActions::FindTarget(skill, id))
            skill.SinglePlayerLaunch(target, {&owner.Object(), affected});
    }
}
