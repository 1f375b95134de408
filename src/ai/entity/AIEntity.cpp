#include "ai/entity/AIEntity.h"

const AIEntityTemplate& AIEntity::GetTemplate() const {
    return static_cast<const AIEntityTemplate&>(EntityBase::GetTemplate());
}

std::vector<const ScriptableSkill*> AIEntity::GetSkills() const {
    std::vector<const ScriptableSkill*> skills;
    for (const AISkillData& entry : GetTemplate().Skills)
        skills.push_back(entry.Skill);
    return skills;
}
