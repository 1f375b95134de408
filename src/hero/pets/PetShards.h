#pragma once

#include "contract/ItemRecords.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

#include <map>

struct CombinedInfo;
struct Pet;

/// The player's pet shards of each rarity. Only the server grants and takes them; this is its mirror.
class PetShards : public Component, public IHoldings {
public:
    Held Keep() override;
    /// Raised with the new count.
    Event<Rarity, int> OnShardsUpdated;

    static std::string GetSprite(Rarity rarity);
    static std::string GetName(Rarity rarity);
    static std::string GetDescription(int value);

    int GetShards(Rarity rarity) const;
    /// One entry for each rarity, from Common up.
    std::vector<PetShard> GetShards() const;
    bool HasEnoughShards(const Pet& pet) const;

    void AddShardsLocal(Rarity rarity, int amount);
    /// Not clamped: the callers check the price. A rarity without a count is left alone.
    void RemoveShardsLocal(Rarity rarity, int amount);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);

    std::map<Rarity, int> m_Shards;
};
