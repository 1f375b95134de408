#pragma once

#include "ai/control/AIController.h"

/// Plays the turns of one of the player's own fighters while auto-play is on.
class AIControllerPlayer : public AIController {
public:
    /// Toggles auto-play for this fighter, and answers the new state.
    bool RefreshAutoPlay();
    bool IsPlaying() const override { return m_IsPlaying; }

private:
    void OnStart() override;
    Routine MyTurnRoutine() override;
    void CastSkill(const ScriptableSkill& skill, SceneObject& target) override;
    AISkillList GetSkillData() const;
    /// The summons of the companions that have not come in yet.
    AISkillList GetCastableCompanionSkills() const;

    bool m_IsPlaying = false;
};
