#pragma once

#include "contract/rewards/ShardsData.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>

class ScriptableSkill;

/// The player's skill shards, which buy locked skills.
class SkillShards : public Component, public IHoldings {
public:
    Held Keep() override;
    int CurrentShards = 0;
    /// With the new balance.
    Event<int> OnShardsUpdated;

    void AddShards(int amount, bool save);
    /// Pays for the skill and unlocks it, both in one call, so that a game ended in between has done neither.
    void PurchaseSkill(const ScriptableSkill& skill, Callback<bool> onResult);
    int GetShardsPrice(Rarity rarity) const { return m_Table.GetPrice(rarity); }
    /// The shards that stand in for a skill of that rarity, or null.
    Obtainable GetShardItem(Rarity rarity) const;
    /// The first of the store's shard products that holds at least `value` shards, or null.
    static Obtainable GetStoreItem(int value);

    static std::string GetName() { return "Skill shard"; }
    static std::string GetDescription(int value);

private:
    void OnCreate() override;
    void OnAuthenticated();

    ShardsData m_Table;
};
