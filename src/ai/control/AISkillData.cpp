/*
 * Reads one entry from content; without "CastBeforeMoving" the skill waits for the walk.
 */
#include "ai/control/AISkillData.h"

#include "engine/content/Content.h"
#include "skills/SkillCatalog.h"

AISkillData::AISkillData(const ContentNode& node)
    : Skill(&SkillCatalog::Read(node["Skill"])), CastBeforeMoving(node.Get("CastBeforeMoving", false)) {}
