#pragma once

#include "engine/scene/Component.h"
#include "foundation/popups/Splash.h"

class ScriptableSkill;

/// The splash that greets a skill the player has just unlocked: its icon in a burst of its rarity's light.
class SkillUnlockUI : public Component {
public:
    void Show(const ScriptableSkill& skill);

private:
    Splash m_Splash{"hero/selection/SkillUnlockUI.qml", "splash", "unlock"};
};
