#pragma once

#include "contract/Rarity.h"
#include "contract/rewards/LootData.h"
#include "contract/rewards/RewardGrants.h"
#include "server/frame/Context.h"

namespace server {

/// What the server knows of a reward in content/rewards/obtainables.
struct ObtainableEntry {
    int Id = 0;
    ObtainableKind Kind = ObtainableKind::Currency;
    int Amount = 1;
    /// Its id in the catalog: the product id, if it has one.
    std::string CatalogId;
    /// As the designer wrote it, with the fields of its kind.
    Json Fields;
};

/// The rewards that content names, as `RewardNames` describes. An unknown name throws.
class ObtainableTable {
public:
    explicit ObtainableTable(const Content& content);

    const std::vector<ObtainableEntry>& All() const { return m_Entries; }
    /// Null for skills, recipes and avatars too, which the server never credits.
    const ObtainableEntry* Find(int id) const;

    /// A loot row that drops the reward, with no chance set.
    LootTableItem GetRow(const std::string& name) const;
    /// For records that list obtainables by id, where wearables and companions have no place.
    int GetId(const std::string& name) const;

private:
    std::vector<ObtainableEntry> m_Entries;
    std::map<std::string, int, std::less<>> m_IdsByKey;
};

/// Stores the reward for the caller if that falls to the server on this road; the game saves all others itself.
void CreditReward(Context& call, const ObtainableEntry& reward, RewardRoad road);

} // namespace server
