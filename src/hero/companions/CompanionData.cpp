/*
 * Works out what a companion's level means for its skills, price and texts. Nothing is stored
 * besides the level, so each answer follows it at once. The methods that look at the kind need the
 * Companion pointer to be set.
 */
#include "hero/companions/CompanionData.h"

#include "contract/ItemPrices.h"
#include "foundation/text/Strings.h"
#include "skills/ScriptableSkill.h"

#include <algorithm>
#include <fmt/format.h>

std::vector<const ScriptableSkill*> CompanionData::GetUnlockedSkills() const {
    std::vector<const ScriptableSkill*> skills;
    for (const CompanionSkill& skill : Companion->Skills) {
        // A skill listed at level 3 is unlocked from level 3 on.
        if (skill.Level <= Level)
            skills.push_back(skill.Skill);
    }
    return skills;
}

bool CompanionData::IsMaxLevel() const {
    return Level >= ItemPrices::kMaxCompanionLevel;
}

void CompanionData::UpgradeLevel() {
    Level = std::min(Level + 1, ItemPrices::kMaxCompanionLevel);
}

int CompanionData::GetLevelUpPrice() const {
    // Priced by the level held now, so ask before UpgradeLevel raises it.
    return ItemPrices::GetCompanionLevelUp(Companion->Rarity, Level);
}

std::string CompanionData::GetLevelText() const {
    return std::to_string(Level) + Strings::DotLevel;
}

std::vector<TooltipData> CompanionData::GetTooltipData() const {
    std::vector<std::string> names;
    // Names all skills of the kind, including those that the level has not unlocked.
    for (const CompanionSkill& skill : Companion->Skills)
        names.push_back(skill.Skill->Name);
    return {{"Companion", GetStats().ToEntityTextIconString()}, {"Skills", fmt::to_string(fmt::join(names, ", "))}};
}

TooltipTitleData CompanionData::GetTooltipTitleData() const {
    return Companion->GetTooltipTitleData();
}
