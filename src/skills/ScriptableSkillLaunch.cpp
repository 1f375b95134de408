/*
 * Runs the stages of a cast: the caster's own effect, cue and sound, then one launch per target.
 * Present holds what is seen, and OnServerLaunch with HandleStatuses what changes the match.
 * Single player runs both halves in one call, while online play splits them between ClientLaunch
 * and ServerLaunch. The skill keeps no state of a cast, as these methods are const and take what
 * they need from the SkillLaunch.
 */
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"
#include "skills/ScriptableSkill.h"
#include "skills/effects/SkillCues.h"
#include "skills/launch/SkillActions.h"

namespace {

// Replaces the skill's own camera shake on a critical hit and is not added to it.
constexpr float kCriticalShake = 0.08f;

} // namespace

// With status target Self and castable target Enemy, the caster gets its statuses here. If Self is
// castable too, HandleStatuses lays them when the caster is a target, and doing it here as well
// would lay them twice.
void ScriptableSkill::CasterLaunch(SceneObject& caster, bool handleCasterStatus) const {
    DoEffect(caster, CasterEffect);
    SkillCues::Current().OnCast.Raise(caster, *this);
    GameAudio::PlaySound(CastClip, false);

    // A skill that can be aimed at its caster lays its statuses there only as on any other target.
    if (handleCasterStatus && HasStatusTarget(TargetType::Self) && !HasCastableTarget(TargetType::Self))
        SkillActions::ChangeStatuses(*caster.Get<IEntity>(), Statuses, RemovedStatuses);
}

void ScriptableSkill::SinglePlayerLaunch(const SceneObject& castTarget, const SkillLaunch& launch) const {
    Present(castTarget, launch);
    OnSinglePlayerLaunch(launch);
    // Statuses follow the hit, so one laid by this cast can't change its own damage:
    // DamageMarkedSkill looks for Reveal during OnServerLaunch, before this line adds any.
    HandleStatuses(launch);
}

void ScriptableSkill::ClientLaunch(const SceneObject& castTarget, const SkillLaunch& launch) const {
    Present(castTarget, launch);
    OnClientLaunch(launch);
}

void ScriptableSkill::ServerLaunch(const SkillLaunch& launch) const {
    if (!launch.Caster) {
        Log::Warning("[ScriptableSkill] ServerLaunch: caster is null");
        return;
    }
    // An object can exist without being an entity, so both are tested. The target is not, because
    // HandleStatuses does that itself and a tile is a valid target.
    if (!launch.CasterEntity()) {
        Log::Warning("[ScriptableSkill] ServerLaunch: caster entity is null");
        return;
    }
    OnServerLaunch(launch);
    HandleStatuses(launch);
}

void ScriptableSkill::OnSinglePlayerLaunch(const SkillLaunch& launch) const {
    OnClientLaunch(launch);
    OnServerLaunch(launch);
}

void ScriptableSkill::Present(const SceneObject& castTarget, const SkillLaunch& launch) const {
    const float shake = launch.IsCritical ? kCriticalShake : GetCameraShake();
    SkillCues::Current().OnShake.Raise(shake, shake);
    // Compares objects, not ids: the target that was aimed at gets TargetEffect, and the others
    // hit by the same cast get SecondaryTargetEffect.
    DoTargetEffect(launch, launch.Target == &castTarget);
}

void ScriptableSkill::HandleStatuses(const SkillLaunch& launch) const {
    const Ref<IEntity> target = launch.TargetEntity();
    const Ref<IEntity> caster = launch.CasterEntity();
    // The type is relative to the caster, so one fighter can be Ally to one caster and Enemy to
    // another. A tile has no entity and gets no statuses here.
    if (target && caster && HasStatusTarget(target->GetTargetType(*caster)))
        SkillActions::ChangeStatuses(*target, Statuses, RemovedStatuses);
}

void ScriptableSkill::DoTargetEffect(const SkillLaunch& launch, bool isCastTarget, int repeat) const {
    if (!launch.Target || !IsTargetEffectEnabled())
        return;
    const SkillEffect& effect = isCastTarget ? TargetEffect : SecondaryTargetEffect;
    effect.Play(*launch.Target, {.Height = IsTileSkill() ? HexYOffset : SkinOffset,
                                 .Source = launch.Caster.Get(),
                                 .FollowsTarget = IsTargetEffectChild,
                                 .Repeat = repeat});
}

void ScriptableSkill::DoEffect(SceneObject& target, const SkillEffect& effect) const {
    effect.Play(target, {.Height = SkinOffset, .FollowsTarget = IsTargetEffectChild});
}
