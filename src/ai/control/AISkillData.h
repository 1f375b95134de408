#pragma once

#include <vector>

class ContentNode;
class ScriptableSkill;

/// One entry of the list of skills that an AI tries in order.
struct AISkillData {
    const ScriptableSkill* Skill = nullptr;
    bool CastBeforeMoving = false;

    AISkillData(const ScriptableSkill* skill, bool castBeforeMoving)
        : Skill(skill), CastBeforeMoving(castBeforeMoving) {}
    /// `{"Skill": 301, "CastBeforeMoving": true}`
    explicit AISkillData(const ContentNode& node);
};

using AISkillList = std::vector<AISkillData>;
