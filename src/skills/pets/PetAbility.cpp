/*
 * Loads the pet abilities from one content file into a map by text id, and turns ids found in
 * other content into references to those shared objects.
 */
#include "skills/pets/PetAbility.h"

#include "engine/content/Content.h"
#include "skills/SkillCatalog.h"
#include "skills/pets/PetAbilityCastSkill.h"

PetAbilityCatalog::PetAbilityCatalog() {
    const ContentNode file = Content::Load("pet-abilities/abilities.json");
    for (const auto& [id, node] : file.Fields()) {
        m_ById[id] = std::make_unique<PetAbilityCastSkill>(SkillCatalog::Read(node["Skill"]),
                                                           node.Get<CastSitutation>("Situation"));
    }
    // Has to follow the loop, which is what reads the fields.
    file.RejectUnreadFields();
}

const PetAbilityCatalog& PetAbilityCatalog::Instance() {
    return Content::Catalog<PetAbilityCatalog>();
}

const PetAbility& PetAbilityCatalog::Read(const ContentNode& node) {
    const PetAbility* ability = Instance().Find(node.As<std::string>());
    // `Fail` must not return, since the line after it dereferences `ability`.
    if (!ability)
        node.Fail("there is no pet ability with this id");
    return *ability;
}

const PetAbility* PetAbilityCatalog::Find(const std::string& id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second.get();
}
