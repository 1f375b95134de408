#pragma once

#include "foundation/backkey/BackPressMono.h"
#include "foundation/cards/GenericSkillCardUI.h"

/// One skill's card, large, over whatever is on screen.
class ZoomedSkillCardUI : public BackPressMono {
public:
    int GetId() const override { return 13; }
    void Show(const ScriptableSkill& skill);
    /// With the caster's numbers; does nothing when the caster is gone.
    void Show(const ScriptableSkill& skill, const IEntity* caster);
    /// Adds a row to the card, until the panel closes.
    void CreateInfoItem(const std::string& title, const std::string& content);
    void HideClick();
    bool IsShown() const { return m_View.IsVisible(); }
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void Open(const ScriptableSkill& skill, const IEntity* caster);

    ui::View m_View{"foundation/cards/ZoomedSkillCardUI.qml", ui::Layer::Tooltip};
    GenericSkillCardUI m_Card{m_View, "zoomedCard"};
};
