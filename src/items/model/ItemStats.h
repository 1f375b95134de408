#pragma once

#include "contract/ItemDataHolder.h"
#include "entities/stats/ObscuredStats.h"

class ContentNode;

/// `Summons` is not carried over.
ObscuredStats ConvertToObscuredStats(const ItemDataHolder& line);
ItemDataHolder ConvertToDataHolder(const ObscuredStats& stats);

/// Stats that grow by the same amount with each step of rarity, tier, level or generation.
struct GrowingStats {
    ObscuredStats Base;
    ObscuredStats Increase;

    GrowingStats() = default;
    explicit GrowingStats(const GrowthData& growth);
    /// Reads the fields "Base" and "Increase".
    explicit GrowingStats(const ContentNode& node);

    ObscuredStats After(int steps) const;
};
