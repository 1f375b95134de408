#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/tooltips/TooltipData.h"

class ScriptableSkill;

/// The floating explanation of whatever the player holds a finger on. It opens towards the middle of the screen, and
/// closes when the finger lifts. A target is in canvas pixels: `widget.ScreenRect()`, `ui::Locate(name)`, or
/// `Rect{point}`.
class TooltipUI : public Component {
public:
    void Show(const std::string& title, const std::string& content, Rarity rarity, Rect target);
    /// With a `skill`, its card stands beside the tooltip.
    void Show(const TooltipTitleData& title, const std::vector<TooltipData>& paragraphs, Rect target,
              const ScriptableSkill* skill = nullptr);
    /// For anything that can describe itself; `lootChance`, unless empty, makes a last paragraph.
    void ShowItem(const TooltipTitleData& title, std::vector<TooltipData> paragraphs, Rect target,
                  const std::string& lootChance = {});
    /// The card beside the tooltip, which it leaves as it is.
    void ShowSkillCard(const ScriptableSkill& skill, Rect target);

    /// The tooltip and the card.
    void Hide();
    bool IsShown() const { return m_View.IsVisible(); }

private:
    void OnCreate() override;
    void Open(const TooltipTitleData& title, const std::string& body, Rect target);

    ui::View m_View{"foundation/tooltips/TooltipUI.qml", ui::Layer::Tooltip};
};
