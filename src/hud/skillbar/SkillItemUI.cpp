/*
 * Turns the state of one button into the named values of its row, and names its widget after the
 * skill, so that ID 12 gives "skill12".
 */
#include "hud/skillbar/SkillItemUI.h"

#include "hero/companions/Companion.h"
#include "items/cells/SlotSprites.h"
#include "skills/ScriptableSkill.h"

std::string SkillItemUI::GetWidgetName(const ScriptableSkill& skill) {
    return "skill" + std::to_string(skill.ID);
}

// "clickable" leaves out cooldown, cost and turn, so it can be true while "available" is false. A
// selected button counts as available regardless.
ui::Props SkillItemUI::ToRow(bool isSelected) const {
    return {{"id", Skill->ID},
            {"widget", GetWidgetName()},
            {"name", Skill->Name},
            {"sprite", Companion ? Companion->GetIcon() : Skill->Sprite},
            {"frame", Companion ? SlotSprites::GetSlot(Companion->Rarity) : ""},
            {"cost", Skill->APCost},
            {"cooldown", CooldownLeft},
            {"affordable", HasAP},
            {"clickable", IsClickable && !IsBarred},
            {"available", IsAvailable() || isSelected},
            {"selected", isSelected}};
}
