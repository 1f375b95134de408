#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class ScriptableSkill;

/// The splash that greets a skill the player has just unlocked: its icon in a burst of its rarity's light.
class SkillUnlockUI : public Component {
public:
    void Show(const ScriptableSkill& skill);
    bool IsPlaying() const { return m_MainPanel.IsVisible(); }

private:
    Routine Play();

    ui::View m_MainPanel{"hero/selection/SkillUnlockUI.qml", ui::Layer::Tooltip};
    ui::Clip m_Animation{m_MainPanel, "splash"};
};
