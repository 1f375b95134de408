/*
 * Loads the skills from the content files into a map by id, which owns them, and derives the lists
 * that other code walks. Loading takes two passes: the constructor reads the skills, and
 * SkillReferences then checks their references against the finished catalog, so a skill may name
 * one that is read later.
 */
#include "skills/SkillCatalog.h"

#include "skills/ClassRegistry.h"

namespace {

/// The second pass over the skills' files, which is a catalog so that it runs wherever all content is checked.
struct SkillReferences {
    SkillReferences() {
        for (const ContentNode& file : Content::LoadFolder("skills")) {
            for (const ContentNode& node : file["Skills"].Items())
                SkillCatalog::Read(node["ID"]).CheckReferences(node);
        }
    }
};

// Naming the template variable instantiates it, which is what lists the second pass. Nothing reads
// the reference itself.
[[maybe_unused]] const bool& kChecksReferences = Content::kIsListed<SkillReferences>;

} // namespace

SkillCatalog::SkillCatalog() : SkillCatalog(Content::LoadFolder("skills")) {}

SkillCatalog::SkillCatalog(const std::vector<ContentNode>& files) {
    for (const ContentNode& file : files) {
        const auto owner = file.Get<SkillOwner>("Owner");
        for (const ContentNode& node : file["Skills"].Items()) {
            std::unique_ptr<ScriptableSkill> skill = ClassRegistry<ScriptableSkill>::Read(node);
            skill->Owner = owner;
            if (owner == SkillOwner::Hero && !skill->WorksOnline())
                node["Class"].Fail("this class does not work online, so it can't be a hero's skill");
            // Copied first, because the next line moves the skill into the map. On a duplicate id
            // emplace inserts nothing and the first skill keeps its place.
            const int id = skill->ID;
            if (!m_ById.emplace(id, std::move(skill)).second)
                node["ID"].Fail("another skill has this id");
        }
        // Has to follow the loop, since until then the fields of the skills still count as unread.
        file.RejectUnreadFields();
    }
    // Runs after all files, so the lists follow the ids and not the files: ids 7 and 3 come out as
    // 3, 7. The raw pointers stay valid as long as the map keeps its skills.
    for (const auto& [id, skill] : m_ById) {
        m_All.push_back(skill.get());
        if (skill->Owner == SkillOwner::Hero)
            m_HeroSkills.push_back(skill.get());
    }
}

const SkillCatalog& SkillCatalog::Instance() {
    return Content::Catalog<SkillCatalog>();
}

const ScriptableSkill& SkillCatalog::Read(const ContentNode& node) {
    const ScriptableSkill* skill = Instance().Find(node.As<int>());
    if (!skill)
        node.Fail("there is no skill with this id");
    return *skill;
}

const ScriptableSkill* SkillCatalog::Find(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second.get();
}

const ScriptableSkill& SkillCatalog::Get(int id) const {
    const ScriptableSkill* skill = Find(id);
    if (!skill)
        throw std::out_of_range("there is no skill " + std::to_string(id));
    return *skill;
}
