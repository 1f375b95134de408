#pragma once

#include "engine/ui/Widgets.h"

class PassiveSkill;

/// The box inside a fighter's panel that explains one orb of its gear: the orb, its name and what it does.
class PassiveSkillMatchDetailsUI {
public:
    PassiveSkillMatchDetailsUI(ui::View& view, std::string name) : m_Panel(view, std::move(name)) {}

    void ShowDetails(const PassiveSkill& passive);
    void HideDetails() { m_Panel.SetVisible(false); }

    /// The look of one orb of the row that opens the box, white on its ball as a crafted orb is.
    static ui::Props DescribeItem(const PassiveSkill& passive);

private:
    ui::Widget m_Panel;
};
