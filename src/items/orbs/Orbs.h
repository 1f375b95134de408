#pragma once

#include "contract/ItemPrices.h"
#include "contract/ItemRecords.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

class PassiveSkill;
struct CombinedInfo;

/// An orb whose recipe the player has.
struct OrbData {
    const PassiveSkill* Orb = nullptr;
    bool IsCrafted = false;
};

/// The player's orb recipes, and which of them have been crafted.
class Orbs : public Component, public IHoldings {
public:
    Held Keep() override;
    /// Null for an unknown id.
    static const PassiveSkill* GetOrb(int id);

    bool IsOrbUnlocked(int orbId) const;
    bool IsOrbCrafted(int orbId) const;
    /// Ids that name no orb are passed over.
    bool AreOrbsCrafted(const std::vector<int>& orbIds) const;
    bool HasNewRecipe() const;
    std::vector<const PassiveSkill*> GetCraftedOrbs() const;
    std::vector<OrbData> GetUnlockedRecipesAndOrbs() const;
    /// The recipes that a reward may still give.
    std::vector<int> GetLockedRecipes(Rarity rarity, const std::vector<int>& filteredOrbIds) const;

    /// Null for an orb without a price, which nobody can afford.
    const OrbCraftPrice* GetCraftPrice(int orbId) const { return m_CraftPrices.Find(orbId); }
    bool CanAfford(int orbId) const;

    void UnlockRecipe(int id) { UnlockRecipes({id}); }
    /// With one save.
    void UnlockRecipes(const std::vector<int>& ids);
    /// Asks the server, and pays the ores when it agrees.
    void CraftOrb(int id, Callback<bool> onResult);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void TransferLegacyRecords(std::string_view recipes, std::string_view crafted);
    void SaveUnlockedOrbs(const OrbsData& rows);
    void ApplyCraft(int id);

    std::vector<OrbDataItem> m_OrbsData;
    OrbCraftPrices m_CraftPrices;
};
