#pragma once

#include "engine/ui/Value.h"
#include "skills/SkillEnums.h"

class ScriptableSkill;

/// The icons of the types of skill.
namespace SkillBannersUI {

std::string GetTypeIcon(SkillType type);
/// One row (`type`, `sprite`, `amount`) for each type but Neutral among the skills, in the order first met.
std::vector<ui::Props> CountTypes(const std::vector<const ScriptableSkill*>& skills);

} // namespace SkillBannersUI
