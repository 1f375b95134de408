#pragma once

#include "contract/rewards/RewardGrants.h"
#include "engine/content/Content.h"
#include "rewards/obtainables/Obtainable.h"

#include <map>
#include <string>

class Chest;
class ObtainableAsset;
struct Egg;

/// Every reward, chest kind and egg kind of content/rewards. `RewardNames` tells how content names a reward.
class ObtainableCatalog {
public:
    ObtainableCatalog();
    ~ObtainableCatalog();

    static const ObtainableCatalog& Instance() { return Content::Catalog<ObtainableCatalog>(); }

    /// The reward that a content file names, which must exist and be one that the game can save when it grants it.
    static Obtainable Read(const ContentNode& name);
    static Obtainables ReadList(const ContentNode& names);

    /// Null for an unknown name or id.
    Obtainable Find(std::string_view name) const;
    Obtainable FindById(int id) const;

    /// Everything but wearables and companions, which have catalogs of their own.
    const Obtainables& Items() const { return m_Items; }
    const std::vector<std::unique_ptr<Chest>>& AllChests() const { return m_Chests; }
    const std::vector<std::unique_ptr<Egg>>& EggTypes() const { return m_Eggs; }

private:
    friend class ObtainableReader;

    Obtainable Resolve(const ContentNode& name, RewardRoad road) const;

    Obtainables m_Items;
    std::map<std::string, Obtainable, std::less<>> m_ByKey;
    std::vector<std::unique_ptr<Chest>> m_Chests;
    std::vector<std::unique_ptr<Egg>> m_Eggs;
};
