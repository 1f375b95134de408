#pragma once

#include "skills/ScriptableSkill.h"

#include <map>
#include <memory>

/// Every skill of content/skills.
class SkillCatalog {
public:
    SkillCatalog();
    explicit SkillCatalog(const std::vector<ContentNode>& files);

    static const SkillCatalog& Instance();
    /// The skill whose id stands at `node`, for other catalogs; an unknown id is a fault of that file.
    static const ScriptableSkill& Read(const ContentNode& node);

    /// Null for an unknown id.
    const ScriptableSkill* Find(int id) const;
    /// Throws for an unknown id.
    const ScriptableSkill& Get(int id) const;

    /// In the order of their ids.
    const std::vector<const ScriptableSkill*>& All() const { return m_All; }
    /// The skills that a player can collect, the disabled ones included.
    const std::vector<const ScriptableSkill*>& HeroSkills() const { return m_HeroSkills; }

private:
    std::map<int, std::unique_ptr<const ScriptableSkill>> m_ById;
    std::vector<const ScriptableSkill*> m_All;
    std::vector<const ScriptableSkill*> m_HeroSkills;
};
