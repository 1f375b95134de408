/*
 * Turns skill types into inline icons and tallies them over a list of skills, each row of the
 * tally taking its picture from GetTypeIcon.
 */
#include "hero/skills/SkillBannersUI.h"

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/text/Markup.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "skills/ScriptableSkill.h"

namespace SkillBannersUI {

std::string GetTypeIcon(SkillType type) {
    // The same picture as in descriptions.
    const Markup::Run icon = Markup::Parse(SpriteAssetUtility::GetSkillIcon(type)).at(0);
    return Markup::InlineSprite(icon.Sheet, icon.Index);
}

std::vector<ui::Props> CountTypes(const std::vector<const ScriptableSkill*>& skills) {
    OrderedMap<SkillType, int> amounts;
    for (const ScriptableSkill* skill : skills) {
        // Main and sub types are converted to one shared enum, so each skill counts twice: three
        // skills give six counts before Neutral is dropped.
        ++amounts[ScriptableSkill::ConvertMainType(skill->MainType)];
        ++amounts[ScriptableSkill::ConvertSubType(skill->SubType)];
    }
    // Removed after the count, so the loop needs no special case for it.
    amounts.Remove(SkillType::Neutral);
    std::vector<ui::Props> rows;
    for (const auto& [type, amount] : amounts)
        rows.push_back({{"type", EnumName(type)}, {"sprite", GetTypeIcon(type)}, {"amount", amount}});
    return rows;
}

} // namespace SkillBannersUI
