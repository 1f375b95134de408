#include "multiplayer/fighters/N_SkillLauncher.h"

#include "board/grid/Hex.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "multiplayer/match/NetworkView.h"
#include "skills/ScriptableSkill.h"
#include "skills/SkillCatalog.h"
#include "skills/launch/SkillActions.h"

void N_SkillLauncher::OnCreate() {
    for (const RealtimeEvent code : {RealtimeEvent::SkillLaunched, RealtimeEvent::HexSkillLaunched})
        Get<NetworkView>()->On(code).Subscribe(this, &N_SkillLauncher::OnSkillLaunched);
}

void N_SkillLauncher::LaunchSkill(const ScriptableSkill& skill, SceneObject& target) {
    Pay(skill);
    const SkillLaunchData cast = Decide(skill, target);
    Announce(cast, true);

    const Ref<IEntity> aimedAt = skill.IsTileSkill() ? nullptr : target.Get<IEntity>();
    const std::string targetId = aimedAt ? std::to_string(aimedAt->GetId()) : HexOf(target)->GetID();
    Get<NetworkView>()->Raise(skill.IsTileSkill() ? RealtimeEvent::HexSkillLaunched : RealtimeEvent::SkillLaunched,
                              {targetId, skill.ID, cast.TargetIds, cast.IsCritical});
}

void N_SkillLauncher::OnSkillLaunched(const DuelEvent& event) {
    const ScriptableSkill* skill = SkillCatalog::Instance().Find(event[1].Int());
    const Ref<SceneObject> target = skill ? SkillActions::FindTarget(*skill, event[0].Text()) : nullptr;
    if (!target)
        return Log::Warning("[N_SkillLauncher] Skipped a cast whose skill or target is not there");

    const bool isMine = Get<NetworkView>()->IsMine();
    SkillLaunchData cast{
        .IsCritical = event[3].Bool(), .Caster = &Object(), .Target = target, .Skill = skill, .TargetIds = {}};
    TurnTowards(*target);
    skill->CasterLaunch(Object(), isMine);
    PlayAttack(*skill);
    for (const std::string& id : event[2].ListOf<std::string>()) {
        const SkillLaunch launch{&Object(), SkillActions::FindTarget(*skill, id), cast.IsCritical};
        if (!launch.Target)
            continue;
        cast.TargetIds.push_back(id);
        skill->ClientLaunch(*target, launch);
        if (isMine)
            skill->ServerLaunch(launch);
    }
    if (isMine)
        Announce(cast, false);
}
