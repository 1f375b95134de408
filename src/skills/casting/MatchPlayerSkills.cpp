/*
 * Follows the player's fighter on turn and turns taps into casts. A turn change picks the fighter,
 * ActivateTargetMode stores the skill, and a tap that passes CanCastAt launches it. After a wait,
 * the routine either clicks the same skill again or returns to move mode. At most one of the
 * selected and the inspected skill is set, and the mode methods keep it so.
 */
#include "skills/casting/MatchPlayerSkills.h"

#include "board/taps/TargetTap.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/pet/EntityPet.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/ISkillBar.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/launch/ISkillLauncher.h"

void MatchPlayerSkills::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_SkillBar = Find<ISkillBar>();
    m_MatchState->OnTurnChanged.Subscribe(this, &MatchPlayerSkills::OnTurnChanged);
    // A routine still waiting when the match ends reads this flag afterwards, and so goes to move
    // mode without selecting the skill again.
    m_MatchState->OnMatchEnded.Subscribe(this, [this] { AutoReTargetSkills = false; });
    if (const Ref<TargetTap> taps = Find<TargetTap>())
        taps->OnTargetTapped.Subscribe(this, &MatchPlayerSkills::OnTargetTapped);
}

// Needs a tracked player who stands on a hex, as both are dereferenced for the event. The fields
// are set first, so listeners already see the new mode.
void MatchPlayerSkills::ActivateTargetMode(const ScriptableSkill& skill) {
    m_SelectedSkill = &skill;
    m_InspectedSkill = nullptr;
    IsTargetMode = true;
    OnTargetModeActivated.Raise(skill, *m_TrackedPlayer->GetHex());
}

void MatchPlayerSkills::ActivateInspectMode(const ScriptableSkill& skill) {
    m_SelectedSkill = nullptr;
    m_InspectedSkill = &skill;
    IsTargetMode = true;
    OnInspectModeActivated.Raise(skill);
}

void MatchPlayerSkills::ActivateMoveMode(bool launchedSkill) {
    // Raised before the fields are cleared, so listeners can still ask which skill was selected or
    // inspected.
    OnMoveModeActivated.Raise(launchedSkill);
    IsTargetMode = false;
    m_InspectedSkill = nullptr;
    m_SelectedSkill = nullptr;
}

void MatchPlayerSkills::TrackPlayer(IEntity& entity) {
    m_TrackedPlayer = &entity;
    m_IsTracking = true;
    if (m_SkillBar)
        m_SkillBar->TrackPlayer(entity);
    if (const Ref<EntityPet> pet = entity.Get<EntityPet>()) {
        // Tracking the same fighter twice would otherwise leave two handlers on its pet.
        pet->OnStateChanged.Unsubscribe(this);
        pet->OnStateChanged.Subscribe(
            this, [this](MatchPetState state) { OnPetStateChanged(state == MatchPetState::Ability); });
    }
    OnPlayerTrackingUpdated.Raise(true);
}

void MatchPlayerSkills::UnTrackPlayer() {
    // The field is emptied before the bar and the listeners are told, so GetTrackedPlayer already
    // returns null for them. The local copy serves the rest of the clean-up.
    const Ref<IEntity> player = std::exchange(m_TrackedPlayer, nullptr);
    Log::Info("[MatchPlayerSkills] UnTrackPlayer: {}", player ? player->GetName() : "");
    m_IsTracking = false;
    if (m_SkillBar)
        m_SkillBar->UnTrackPlayer(player.Get());
    if (const Ref<EntityPet> pet = player ? player->Get<EntityPet>() : nullptr)
        pet->OnStateChanged.Unsubscribe(this);
    OnPlayerTrackingUpdated.Raise(false);
}

void MatchPlayerSkills::OnTurnChanged() {
    const Ref<IEntity> entity = m_MatchState->GetEntityOnTurn();
    if (!entity)
        return;
    // Covers the turns of others and a further turn of the tracked fighter: the tracking stays,
    // and the bar just refreshes.
    if (!entity->IsPlayer() || !entity->IsMine() || entity == m_TrackedPlayer) {
        if (m_SkillBar)
            m_SkillBar->RefreshItemsState();
        OnPlayerTrackingUpdated.Raise(true);
    } else if (AutoInitSkills) {
        // Tests the flag and not the reference, which may have become null with its fighter. The
        // bar and the listeners then still hear that the old one was let go.
        if (m_IsTracking)
            UnTrackPlayer();
        TrackPlayer(*entity);
    }
}

bool MatchPlayerSkills::IsTrackedPlayersTurn() const {
    return m_TrackedPlayer && m_MatchState->IsTurnOf(m_TrackedPlayer->GetId());
}

// A tap while the previous cast still plays would start a second launch whose hits interleave with the first's.
bool MatchPlayerSkills::CanCastAt(const SceneObject& target) const {
    // The turn test comes first because it also covers a missing player, who is dereferenced
    // further on. AP equal to the cost is enough.
    return IsTrackedPlayersTurn() && m_SelectedSkill && m_TrackedPlayer->IsAlive() &&
           !m_MatchState->HasActions(SyncedAction::StatusTick) &&
           !m_MatchState->HasActions(SyncedAction::AbilityLaunch) &&
           m_TrackedPlayer->GetCurrentAP() >= m_SelectedSkill->APCost &&
           Find<MatchSkillHelper>()->CanLaunchTo(*m_SelectedSkill, target, *m_TrackedPlayer);
}

void MatchPlayerSkills::OnTargetTapped(SceneObject& target) {
    if (!CanCastAt(target))
        return;
    // Taking the selection out before the cast makes CanCastAt refuse further taps until a skill
    // is selected again.
    const ScriptableSkill& skill = *std::exchange(m_SelectedSkill, nullptr);
    OnBeforeSkillLaunched.Raise(skill, target);
    // Evaluated before the launch, so the cost counts twice, for this cast and for the next. With
    // a cost of 2, 4 AP allow another cast and 3 do not. A skill with a cooldown never qualifies.
    const bool canCastAgain = skill.Cooldown == 0 && m_TrackedPlayer->GetCurrentAP() >= 2 * skill.APCost;
    CastSkillSingle(skill, target);
    Start(AfterSkillLaunchRoutine(&skill, canCastAgain));
}

void MatchPlayerSkills::CastSkillSingle(const ScriptableSkill& skill, SceneObject& target) {
    if (!m_TrackedPlayer)
        return;
    m_TrackedPlayer->GetLauncher()->LaunchSkill(skill, target);
    OnSkillLaunched.Raise(&skill, &target);
}

Routine MatchPlayerSkills::AfterSkillLaunchRoutine(const ScriptableSkill* skill, bool canCastAgain) {
    co_await Seconds(WaitAfterSkillLaunchTime);
    // The turn and the match state are tested after the wait, since either may have changed during
    // it. Whether AP and cooldown allow another cast was settled before the launch.
    if (canCastAgain && AutoReTargetSkills && GamePreferences::IsAutoTargetSkillsEnabled() && m_SkillBar &&
        IsTrackedPlayersTurn() && m_MatchState->PlayState() == MatchPlayState::Free) {
        m_SkillBar->SetSkillItemsInspectable(true);
        m_SkillBar->SkillItemClick(*skill);
    } else {
        ActivateMoveMode(true);
    }
}

void MatchPlayerSkills::OnPetStateChanged(bool isCasting) {
    // The old value tells the end of a pet's cast from other state changes. Only the step from
    // casting to not casting, on the tracked player's turn, returns to move mode.
    const bool wasCasting = std::exchange(m_PetCastedSkill, isCasting);
    if (isCasting)
        OnSkillLaunched.Raise(nullptr, nullptr);
    else if (wasCasting && IsTrackedPlayersTurn())
        ActivateMoveMode(true);
}

bool MatchPlayerSkills::IsCompanionUsed(const ScriptableSkill& summonSkill) const {
    // Without a bar there is no button to call a companion with, so it counts as used.
    return !m_SkillBar || m_SkillBar->IsCompanionUsed(summonSkill);
}
