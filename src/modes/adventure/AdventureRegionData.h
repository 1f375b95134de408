#pragma once

#include "board/tiles/EnvironmentType.h"
#include "contract/AdventureProgressionData.h"
#include "modes/adventure/LevelAdventurePoint.h"

enum class RegionType { Solo, Team };

/// A row of stages that share a look, and perhaps an ally.
class AdventureRegionData {
public:
    std::string Name;
    /// The land that it lies in, which the map names over its island.
    std::string Land;
    std::string Description;
    AdventureRegion Region = AdventureRegion::Dodezi_1;
    EnvironmentType Environment = EnvironmentType::Rocky;
    std::string Color;
    /// The sprites of its land, and of its island on the map.
    std::string Backdrop;
    std::vector<std::string> Ground;
    std::vector<std::string> Scenery;
    /// Joins every battle of the region, which is lost if it dies. May be null.
    const AIEntityTemplate* Ally = nullptr;
    /// In play order; never empty.
    std::vector<LevelAdventurePoint> Stages;
    /// A slot for the region's entry of the progression record, which nothing fills yet.
    AdventureRegionProgression m_Progression;

    RegionType GetRegionType() const { return Ally ? RegionType::Team : RegionType::Solo; }
    bool IsBonus() const { return Region < AdventureRegion::Dodezi_1; }

    /// Null when the region has no such stage.
    const LevelAdventurePoint* GetStage(int id) const;
    LevelAdventurePoint* GetStage(int id);
    /// Null after the last.
    const LevelAdventurePoint* GetNextStage(int id) const;
    /// From 1.
    int GetStageNumber(const LevelAdventurePoint& stage) const;
    bool IsLastStage(const LevelAdventurePoint& stage) const { return stage.ID == Stages.back().ID; }

    bool IsCompleted(Difficulty difficulty) const { return Stages.back().IsCompleted(difficulty); }
    bool IsRegionUnlocked(Difficulty difficulty) const { return Stages.front().IsUnlocked(difficulty); }
    int GetLastUnlockedStageIndex(Difficulty difficulty) const;
    int GetStars(Difficulty difficulty) const;
    /// In tenths of a stage: 5, 7 or 10 for one, two or three stars.
    int GetCompletedTenths(Difficulty difficulty) const;
    /// Over all difficulties.
    int GetProgressPercentage() const;

    void ResetStages();
    /// Unlocks all that the stars within this region have earned.
    void InitStages(bool isPreviousRegionCompleted);
    /// False when that stage is the last.
    bool UnlockNextStage(int id, Difficulty difficulty);
    void UnlockFirstStage(Difficulty difficulty) { Stages.front().Unlock(difficulty); }
    void UnlockDifficultyAbove(Difficulty difficulty);

    void SetLevelCompleted(int levelId, int completedStars, Difficulty difficulty) {
        m_Progression.SetLevelCompleted(levelId, completedStars, difficulty);
    }
    /// Always a new empty list.
    std::vector<AdventureLevelProgression> GetLevelsProgression(Difficulty) const { return {}; }
};
