#pragma once

#include "entities/spawning/EntityTemplate.h"

#include <functional>
#include <memory>

/// The catalog of fighters: every list in and below content/fighters.
class EntityTemplates {
public:
    EntityTemplates();

    static const EntityTemplates& Instance();
    /// Reads a text that must be the id of a fighter. Fighters name skills, so the skill catalog must not call it.
    static const EntityTemplate& Read(const ContentNode& id);
    /// Reads one fighter that is not in the catalog, such as a test's.
    static std::unique_ptr<const EntityTemplate> Make(const ContentNode& node);

    /// Null for an unknown id.
    const EntityTemplate* Find(std::string_view id) const;
    /// Throws for an unknown id.
    const EntityTemplate& Get(std::string_view id) const;
    std::vector<const EntityTemplate*> All() const;

private:
    std::vector<std::unique_ptr<const EntityTemplate>> m_Templates;
};

/// Declared at namespace scope to give a meaning to one value of a fighter's "Class".
struct EntityClassRegistration {
    using Reader = std::function<std::unique_ptr<const EntityTemplate>(const ContentNode&)>;

    EntityClassRegistration(std::string name, Reader reader);
};
