#pragma once

#include "engine/scene/Component.h"

class Hex;
class IEntity;
class ISkillBar;
class MatchState;
class ScriptableSkill;

/// Turns the local player's taps into casts, for whichever of their fighters is on turn.
class MatchPlayerSkills : public Component {
public:
    static constexpr float WaitAfterSkillLaunchTime = 0.9f;

    Event<const ScriptableSkill&, SceneObject&> OnBeforeSkillLaunched;
    /// Both are null when it was the pet that cast.
    Event<const ScriptableSkill*, SceneObject*> OnSkillLaunched;
    /// With the hex of the tracked player.
    Event<const ScriptableSkill&, Hex&> OnTargetModeActivated;
    /// A skill shown without aiming it.
    Event<const ScriptableSkill&> OnInspectModeActivated;
    /// True after a cast, false after a cancel.
    Event<bool> OnMoveModeActivated;
    /// True when a fighter is tracked and on each turn change that keeps it, false when it is let go.
    Event<bool> OnPlayerTrackingUpdated;

    /// Set by an aimed or an inspected skill; the skill bar clears it when it takes the selection away.
    bool IsTargetMode = false;
    /// Switches to whichever of the player's fighters comes on turn.
    bool AutoInitSkills = true;
    /// Selects a skill again when it can be cast again.
    bool AutoReTargetSkills = true;

    void ActivateTargetMode(const ScriptableSkill& skill);
    /// Shows `skill` without aiming it, so that taps cast nothing.
    void ActivateInspectMode(const ScriptableSkill& skill);
    void ActivateMoveMode(bool launchedSkill);
    const ScriptableSkill* GetSelectedSkill() const { return m_SelectedSkill; }
    const ScriptableSkill* GetInspectedSkill() const { return m_InspectedSkill; }

    void TrackPlayer(IEntity& entity);
    void UnTrackPlayer();
    Ref<IEntity> GetTrackedPlayer() const { return m_TrackedPlayer; }

    /// Casts the selected skill if the player may, and otherwise does nothing.
    void OnTargetTapped(SceneObject& target);
    /// For auto-play: casts without any test, and selects nothing afterwards.
    void CastSkillSingle(const ScriptableSkill& skill, SceneObject& target);
    bool IsCompanionUsed(const ScriptableSkill& summonSkill) const;

private:
    void OnCreate() override;
    void OnTurnChanged();
    void OnPetStateChanged(bool isCasting);
    bool IsTrackedPlayersTurn() const;
    bool CanCastAt(const SceneObject& target) const;
    Routine AfterSkillLaunchRoutine(const ScriptableSkill* skill, bool canCastAgain);

    Ref<MatchState> m_MatchState;
    Ref<ISkillBar> m_SkillBar;
    Ref<IEntity> m_TrackedPlayer;
    const ScriptableSkill* m_SelectedSkill = nullptr;
    const ScriptableSkill* m_InspectedSkill = nullptr;
    bool m_IsTracking = false;
    bool m_PetCastedSkill = false;
};
