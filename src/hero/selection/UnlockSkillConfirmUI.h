#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class ScriptableSkill;

/// Asks whether to spend shards on a locked skill, and buys it.
class UnlockSkillConfirmUI : public Component {
public:
    /// With the skill's id.
    Event<int> OnUnlocked;

    void Show(const ScriptableSkill& skill);
    bool IsShown() const { return m_View.IsVisible(); }

private:
    void OnCreate() override;
    void PurchaseSkillClick();
    void OnPurchaseResult(bool success);
    void EndWaiting();

    const ScriptableSkill* m_Skill = nullptr;
    bool m_IsWaiting = false;

    ui::View m_View{"hero/selection/UnlockSkillConfirmUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    ui::Button m_Confirm{m_View, "buySkill"};
};
