/*
 * Loads the fighters from content and looks them up by id. Each node's "Class" selects a reader
 * that EntityClassRegistration put in a shared map, and that reader builds the template.
 * Registrations must therefore have run before the catalog is built.
 */
#include "entities/spawning/EntityTemplates.h"

#include "engine/content/Content.h"

#include <fmt/format.h>
#include <map>

namespace {

auto& Readers() {
    // Created on first use, because registrations at namespace scope in different source files run
    // in no fixed order.
    static std::map<std::string, EntityClassRegistration::Reader> readers;
    return readers;
}

} // namespace

EntityClassRegistration::EntityClassRegistration(std::string name, Reader reader) {
    // A name that is already registered keeps its first reader, since emplace does not overwrite.
    Readers().emplace(std::move(name), std::move(reader));
}

EntityTemplates::EntityTemplates() {
    for (const ContentNode& file : Content::LoadFolder("fighters")) {
        for (const ContentNode& node : file.Items()) {
            // Searches what has been loaded so far, including earlier files, so an id must be
            // unique across the whole folder.
            if (Find(node.Get<std::string>("Id")))
                node["Id"].Fail("another fighter has this id");
            m_Templates.push_back(Make(node));
        }
        // Has to follow the loop, as a field counts as read only once a template has asked for it.
        file.RejectUnreadFields();
    }
}

const EntityTemplates& EntityTemplates::Instance() {
    return Content::Catalog<EntityTemplates>();
}

const EntityTemplate& EntityTemplates::Read(const ContentNode& id) {
    const EntityTemplate* found = Instance().Find(id.As<std::string>());
    if (!found)
        id.Fail(fmt::format("there is no fighter \"{}\"", id.As<std::string>()));
    return *found;
}

std::unique_ptr<const EntityTemplate> EntityTemplates::Make(const ContentNode& node) {
    const auto reader = Readers().find(node.Get<std::string>("Class"));
    if (reader == Readers().end())
        node["Class"].Fail("there is no such class of fighter");
    return reader->second(node);
}

const EntityTemplate* EntityTemplates::Find(std::string_view id) const {
    for (const auto& fighter : m_Templates) {
        if (fighter->Id == id)
            return fighter.get();
    }
    return nullptr;
}

const EntityTemplate& EntityTemplates::Get(std::string_view id) const {
    const EntityTemplate* found = Find(id);
    if (!found)
        throw ContentError(fmt::format("there is no fighter \"{}\"", id));
    return *found;
}

std::vector<const EntityTemplate*> EntityTemplates::All() const {
    std::vector<const EntityTemplate*> all;
    for (const auto& fighter : m_Templates)
        all.push_back(fighter.get());
    return all;
}
