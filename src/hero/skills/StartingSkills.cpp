/*
 * Reads the starting skills and class builds from the content file, resolving each skill through
 * the catalogue; Instance gives shared access to the result.
 */
#include "hero/skills/StartingSkills.h"

#include "engine/content/Content.h"
#include "skills/SkillCatalog.h"

StartingSkills::StartingSkills() {
    const ContentNode file = Content::Load("hero/starting-skills.json");
    for (const ContentNode& id : file["StartingSkills"].Items())
        Ids.push_back(SkillCatalog::Read(id).ID);
    for (const ContentNode& node : file["Classes"].Items()) {
        DefaultClassBuilds.push_back({node.Get<std::string>("Name"), node.Get<std::string>("Motto"),
                                      node["Sprite"].Sprite(), node.Get<std::string>("Color"), node["Sound"].Sound()});
        // Fills the build just added, so the push above must come first.
        for (const ContentNode& id : node["Skills"].Items())
            DefaultClassBuilds.back().Skills.push_back(&SkillCatalog::Read(id));
    }
    // Must stay last, or fields still to be read would count as unread.
    file.RejectUnreadFields();
}

const StartingSkills& StartingSkills::Instance() {
    return Content::Catalog<StartingSkills>();
}
