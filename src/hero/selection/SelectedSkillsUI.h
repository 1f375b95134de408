#pragma once

#include "contract/GameConfigurations.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/input/DragManager.h"
#include "hero/menu/CharacterCategoryPanel.h"

class ScriptableSkill;

/// The slots of the selected skills, which the player orders by dragging, and the count of their types.
class SelectedSkillsUI : public Component {
private:
    void OnCreate() override;
    void OnCategoryOpened(CharacterUICategory category);
    void OnSkillSelected(const ScriptableSkill& skill, bool selected);
    void StoreOrder();
    void Draw();

    ui::View m_View{"hero/selection/SelectedSkillsUI.qml", HeroDocks::SkillSlots};
    DragManager m_DragManager{m_View, "skillSlots", GameConfigurations::MaxSkills};
    ui::List m_Types{m_View, "skillTypes"};
    ui::Button m_ResetButton{m_View, "resetSkills"};
};
