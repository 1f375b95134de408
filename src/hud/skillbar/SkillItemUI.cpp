#include "hud/skillbar/SkillItemUI.h"

#include "hero/companions/Companion.h"
#include "skills/ScriptableSkill.h"

std::string SkillItemUI::GetWidgetName(const ScriptableSkill& skill) {
    return "skill" + std::to_string(skill.ID);
}

ui::Props SkillItemUI::ToRow(bool isSelected) const {
    return {{"id", Skill->ID},
            {"widget", GetWidgetName()},
            {"name", Skill->Name},
            {"sprite", Companion ? Companion->GetIcon() : Skill->Sprite},
            {"rarity", static_cast<int>(Companion ? Companion->Rarity : Skill->Rarity)},
            {"cost", Skill->APCost},
            {"cooldown", CooldownLeft},
            {"affordable", HasAP},
            {"clickable", IsClickable && !IsBarred},
            {"available", IsAvailable() || isSelected},
            {"selected", isSelected}};
}
