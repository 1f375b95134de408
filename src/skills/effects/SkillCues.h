#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Event.h"

class SceneObject;
class ScriptableSkill;

/// What every cast, a pet's included, asks of the match's presentation.
struct SkillCues {
    /// Show the skill's icon and name above its caster.
    Event<SceneObject&, const ScriptableSkill&> OnCast;
    /// Shake the camera: force, seconds.
    Event<float, float> OnShake;

    static SkillCues& Current() { return AppState<SkillCues>(); }
};
