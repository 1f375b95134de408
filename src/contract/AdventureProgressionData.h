#pragma once

#include "contract/AdventureRegion.h"
#include "contract/JsonRecord.h"

#include <string_view>
#include <vector>

struct AdventureRegionProgression {
    /// An `AdventureRegion`.
    int Id = 0;
    bool IsCompletionRewardClaimed = false;
};
DECLARE_JSON_RECORD(AdventureRegionProgression);

/// The record of the regions whose completion reward a player has had.
struct AdventureProgressionData {
    std::vector<AdventureRegionProgression> Regions;

    /// Empty for a text that is no such record.
    static AdventureProgressionData Parse(std::string_view text);

    bool IsClaimed(AdventureRegion region) const;
    void SetClaimed(AdventureRegion region);
};
DECLARE_JSON_RECORD(AdventureProgressionData);
