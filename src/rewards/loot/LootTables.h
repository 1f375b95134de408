#pragma once

#include "contract/rewards/LootData.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct LootTableRequestData;

/// A row of a loot table with its reward.
struct LootTableItemData {
    LootTableItem LootItem;
    Obtainable Item;
};

/// What the modes can drop, at what chance, and the roll itself. Modes are named as in `GameMode`.
class LootTables : public Component {
public:
    static constexpr int MaxRewards = 4;

    std::vector<LootTableItemData> GetLootTableItems(std::string_view mode, std::string_view tableId) const;
    const ModeLootData* GetModeLootData(std::string_view mode) const;
    double GetRateMultiplier(int difficulty) const;

    /// The chance to show, or -1 for none.
    double GetLootChance(const LootTableItem& row, int difficulty) const;
    double GetLootChance(const LootTableItem& row, int difficulty, std::string_view mode, int progression) const;

    /// Answers with the rolled rewards that the player can use, and grants nothing.
    void RollLoot(const LootTableRequestData& request, int maxRewards, Callback<const Obtainables&> onSuccess);

private:
    void OnCreate() override;
    void OnAuthenticated();

    std::optional<LootData> m_LootData;
};
