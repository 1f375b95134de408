#pragma once

#include "contract/AdventureRegion.h"
#include "contract/GameMode.h"
#include "contract/JsonRecord.h"

#include <string_view>
#include <vector>

/// A stage won, with its best stars.
struct AdventureLevelProgression {
    int Id = 0;
    int Stars = 0;
};
DECLARE_JSON_RECORD(AdventureLevelProgression);

/// One region's stages won on each difficulty, and whether its completion reward was had.
struct AdventureRegionProgression {
    /// An `AdventureRegion`.
    int Id = 0;
    std::vector<AdventureLevelProgression> ProgressionNormal;
    std::vector<AdventureLevelProgression> ProgressionHard;
    std::vector<AdventureLevelProgression> ProgressionNightmare;
    bool IsCompletionRewardClaimed = false;

    /// A copy; an empty list for a difficulty that has none.
    std::vector<AdventureLevelProgression> GetProgression(Difficulty difficulty) const;
    void SetProgression(Difficulty difficulty, const std::vector<AdventureLevelProgression>& progression);
    /// Raises the stage's stars when they are more than it has, adding the stage when it has no entry yet.
    void SetLevelCompleted(int levelId, int completedStars, Difficulty difficulty);

private:
    std::vector<AdventureLevelProgression>* Find(Difficulty difficulty);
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
