#pragma once

#include "contract/rewards/SealedRewards.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "rewards/obtainables/Obtainable.h"

#include <map>

class Chest;
class ObtainableChestItem;

/// The chests that the player owns.
class Chests : public Component, public IHoldings {
public:
    Held Keep() override;
    Event<> OnChestsUpdated;
    Event<> OnChestGained;
    /// With the kind's id and how many were opened.
    Event<int, int> OnOpened;
    /// Raised as an opening's contents have been drawn and granted, just before they are put aside until the server
    /// agrees: the holdings are then as the answer will leave them, but for the items opened.
    Event<> OnContentsDrawn;

    static const Chest* GetChestType(int id);
    int GetTotalChests(int chestId) const;
    int GetTotalChests() const;
    /// The kinds of which there is at least one.
    std::vector<const Chest*> GetOwnedKinds() const;
    std::string GetRarityString(const Chest& chest) const;

    void AddChests(const Chest& chest, int amount, bool save);
    void ObtainChestItems(const std::vector<const ObtainableChestItem*>& items);
    /// Grants what the chests held and answers with it, stacked; with nothing when the server refuses.
    void OpenChests(const Chest& chest, int amount, Callback<const Obtainables&> onResult);
    void RemoveChestsLocal(const Chest& chest, int amount);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void SaveAddedChests(const ChestSaveData& added, bool initial);
    static Obtainables GrantContents(const Chest& chest, const OpenChestsResult& result);

    std::map<int, int> m_Counts;
    std::map<int, std::vector<LootRarity>> m_LootRarities;
};
