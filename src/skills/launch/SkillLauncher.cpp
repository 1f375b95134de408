/*
 * Runs a cast from start to end within one call. LaunchSkill pays and turns the caster before
 * Cast, while FreeUseSkill goes straight to Cast.
 */
#include "skills/launch/SkillLauncher.h"

#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"

void SkillLauncher::LaunchSkill(const ScriptableSkill& skill, SceneObject& target) {
    // The hold needs a name: an unnamed one would be destroyed at once instead of when the method
    // returns.
    const ActionHold hold(*Find<MatchState>(), SyncedAction::AbilityLaunch);
    Pay(skill);
    TurnTowards(target);
    Cast(skill, target);
}

void SkillLauncher::FreeUseSkill(const ScriptableSkill& skill, SceneObject& target) {
    const ActionHold hold(*Find<MatchState>(), SyncedAction::AbilityLaunch);
    Cast(skill, target);
}

void SkillLauncher::Cast(const ScriptableSkill& skill, SceneObject& target) {
    // Critical hit and target ids are settled before any effect, so the effects can't change who
    // is on the list. Each id is still looked up only when its turn comes.
    const SkillLaunchData cast = Decide(skill, target);
    Announce(cast, true);
    skill.CasterLaunch(Object(), true);
    for (const std::string& id : cast.TargetIds) {
        if (const Ref<SceneObject> affected = SkillActions::FindTarget(skill, id))
            skill.SinglePlayerLaunch(target, {&Object(), affected, cast.IsCritical});
    }
    PlayAttack();
    Announce(cast, false);
}
