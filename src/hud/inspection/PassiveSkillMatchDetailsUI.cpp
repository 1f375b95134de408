/*
 * Fills the box and shows it in a single Set, with the orb drawn from the same description that
 * the tappable rows use.
 */
#include "hud/inspection/PassiveSkillMatchDetailsUI.h"

#include "items/orbs/OrbsHelper.h"
#include "skills/passives/PassiveSkill.h"

void PassiveSkillMatchDetailsUI::ShowDetails(const PassiveSkill& passive) {
    m_Panel.Set({{"orb", DescribeItem(passive)},
                 {"name", passive.PassiveName},
                 {"description", passive.GetShortDescription()},
                 {"visible", true}});
}

ui::Props PassiveSkillMatchDetailsUI::DescribeItem(const PassiveSkill& passive) {
    return OrbsHelper::Describe(&passive);
}
