#pragma once

#include "engine/scene/Component.h"

class ScriptableSkill;

/// Shows the icon and name of every skill that is cast, over its caster.
class WorldSkillIconUI : public Component {
private:
    void OnCreate() override;
    void ShowIcon(SceneObject& caster, const ScriptableSkill& skill);
};
