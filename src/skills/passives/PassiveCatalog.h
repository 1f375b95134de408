#pragma once

#include "skills/passives/PassiveSkill.h"

#include <map>
#include <memory>

/// Every orb effect of content/passives.
class PassiveCatalog {
public:
    PassiveCatalog();
    explicit PassiveCatalog(const std::vector<ContentNode>& files);

    static const PassiveCatalog& Instance();
    /// The passive whose id stands at `node`, for other catalogs; an unknown id is a fault of that file.
    static const PassiveSkill& Read(const ContentNode& node);

    /// Null for an unknown id.
    const PassiveSkill* Find(int id) const;
    /// In the order of their ids.
    const std::vector<const PassiveSkill*>& All() const { return m_All; }

private:
    std::map<int, std::unique_ptr<const PassiveSkill>> m_ById;
    std::vector<const PassiveSkill*> m_All;
};
