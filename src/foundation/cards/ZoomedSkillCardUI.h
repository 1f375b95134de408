#pragma once

#include "foundation/cards/GenericSkillCardUI.h"
#include "foundation/popups/IMenuCover.h"

/// One skill's card, large, over whatever is on screen, until its close button.
class ZoomedSkillCardUI : public Component, public IMenuCover {
public:
    void Show(const ScriptableSkill& skill);
    /// With the caster's numbers; does nothing when the caster is gone.
    void Show(const ScriptableSkill& skill, const IEntity* caster);
    /// Adds a row to the card, until the panel closes.
    void CreateInfoItem(const std::string& title, const std::string& content);
    void HideClick();
    bool IsShown() const { return m_View.IsVisible(); }
    bool CoversMenu() const override { return IsShown(); }

private:
    void OnCreate() override;
    void Open(const ScriptableSkill& skill, const IEntity* caster);

    ui::View m_View{"foundation/cards/ZoomedSkillCardUI.qml", ui::Layer::Tooltip};
    GenericSkillCardUI m_Card{m_View, "zoomedCard"};
};
