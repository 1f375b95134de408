/*
 * Builds the passives from content and finds them by id. The map owns them, while the list behind
 * All holds plain pointers into it.
 */
#include "skills/passives/PassiveCatalog.h"

#include "skills/ClassRegistry.h"

PassiveCatalog::PassiveCatalog() : PassiveCatalog(Content::LoadFolder("passives")) {}

PassiveCatalog::PassiveCatalog(const std::vector<ContentNode>& files) {
    for (const ContentNode& file : files) {
        for (const ContentNode& node : file.Items()) {
            // emplace refuses an id that is already present, which is how a duplicate is noticed,
            // even across files.
            if (!m_ById.emplace(node.Get<int>("Id"), ClassRegistry<PassiveSkill>::Read(node)).second)
                node["Id"].Fail("another orb has this id");
        }
        // Comes after the items are built, because by then their fields have been read.
        file.RejectUnreadFields();
    }
    for (const auto& entry : m_ById)
        m_All.push_back(entry.second.get());
}

const PassiveCatalog& PassiveCatalog::Instance() {
    return Content::Catalog<PassiveCatalog>();
}

const PassiveSkill& PassiveCatalog::Read(const ContentNode& node) {
    const PassiveSkill* passive = Instance().Find(node.As<int>());
    if (!passive)
        node.Fail("there is no orb with this id");
    return *passive;
}

const PassiveSkill* PassiveCatalog::Find(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second.get();
}
