#pragma once

#include "contract/rewards/SealedRewards.h"
#include "engine/scene/Component.h"
#include "rewards/eggs/Egg.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "rewards/obtainables/Obtainable.h"

#include <map>

class ObtainableEggItem;
struct Pet;

/// What came out of some eggs.
struct HatchResult {
    Obtainables Shards;
    std::vector<const Pet*> NewPets;
};

/// The eggs that the player owns.
class Eggs : public Component, public IHoldings {
public:
    Held Keep() override;
    Event<const Egg&> OnEggHatched;
    /// Raised as an opening's contents have been drawn and granted, just before they are put aside until the server
    /// agrees: the holdings are then as the answer will leave them, but for the items opened.
    Event<> OnContentsDrawn;
    /// With the new total.
    Event<int> OnEggsUpdated;

    /// The kind that a chest gives for a roll of that rarity.
    static const Egg& GetEggType(Rarity rarity);
    int GetTotalEggs() const;
    int GetTotalEggs(const Egg& egg) const;
    /// The kinds of which there is at least one.
    std::vector<const Egg*> GetOwnedKinds() const;
    std::string GetRarityString(const Egg& egg) const;

    void AddEggs(const Egg& egg, int amount, bool save);
    void ObtainEggItems(const std::vector<const ObtainableEggItem*>& items);
    /// Grants the pets and shards and answers with them; with nothing when the server refuses.
    void HatchEggs(const Egg& egg, int amount, Callback<const HatchResult&> onSuccess);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void Add(const EggsSaveData& added, bool save);
    void SaveAddedEggs(const EggsSaveData& added, bool initial);
    static HatchResult GrantContents(const OpenEggsResult& result);

    std::map<std::string, int> m_Counts;
    std::map<std::string, std::vector<LootRarity>> m_LootRarities;
};
