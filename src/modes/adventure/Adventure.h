#pragma once

#include "engine/scene/Component.h"
#include "modes/adventure/Campaign.h"

struct CombinedInfo;

/// The player's way through the campaign: stars, unlocks, and the stage that is being played.
/// Stages and regions that it hands out live as long as it does.
class Adventure : public Component {
public:
    static constexpr int FirstLevelId = 0;
    static constexpr int SkillTutorialLevelId = 1;
    static constexpr int LastTutorialLevelId = 2;
    static constexpr int LaunchEnergyCost = 5;
    static constexpr const char* kSceneName = "Game_Adventure";
    static constexpr const char* LaunchedPointSaveKey = "adv_launched";
    static constexpr const char* DifficultySaveKey = "diff";

    /// From a launch until the next one.
    int LaunchedStageId = 0;
    Difficulty LaunchedDifficulty = Difficulty::Normal;
    /// The stage whose first win was the latest result; -1 for none.
    int FirstTimeCompletedStageId = 0;

    Event<> OnAdventureSetupDone;

    Adventure();

    /// In the main menu: whether it was reached from an adventure battle.
    static bool ReturnedFromAdventure();

    /// Pays, and starts the launch transition, at whose end the map screen loads the battle.
    void LaunchStage(const LevelAdventurePoint& stage, Difficulty difficulty);
    /// Whether there is energy for a stage.
    bool CanLaunch() const;
    static int GetLaunchEnergyCost(int /*levelId*/) { return LaunchEnergyCost; }
    void ConsumeLaunchEnergy(int levelId);
    /// Also kept in the preferences.
    void SetLaunchedStage(int stageId);
    /// The difficulty of the latest launch; Normal when none is kept or the kept one is not a difficulty.
    static Difficulty LoadCurrentDifficulty();
    static void SaveCurrentDifficulty(Difficulty difficulty);

    /// The best result before the battle in progress, until `CompleteLevelPoint`.
    int GetLaunchedStageStars() const;
    /// Records a win of the launched stage.
    void CompleteLevelPoint(int stars, Difficulty difficulty);
    static Obtainables GetRewards(int newCompStars, int prevCompStars);
    void RollChanceRewards(const LevelAdventurePoint& stage, int maxRewards, Difficulty difficulty,
                           Callback<const Obtainables&> onSuccess) const;

    static const ObscuredStats& GetAdditionalEnemyStats(AdventureStageType levelType, Difficulty difficulty);
    const ObscuredStats& GetAdditionalEnemyStats(AdventureStageType levelType) const;
    const ObscuredStats& GetAdditionalAllyStats() const { return Campaign::Get().GetStats(LaunchedDifficulty).Ally; }

    const std::vector<AdventureRegionData>& Regions() const { return m_Regions; }
    /// Null for an unknown id.
    const LevelAdventurePoint* GetStage(int id) const;
    const LevelAdventurePoint* GetLaunchedStage() const { return GetStage(LaunchedStageId); }
    AdventureRegion GetLaunchedLevelRegion() const;
    const AdventureRegionData& GetLaunchedRegionData() const { return GetRegionData(GetLaunchedLevelRegion()); }
    /// The first region when there is no such one.
    const AdventureRegionData& GetRegionData(AdventureRegion region) const;
    /// Each is null when there is none.
    const AdventureRegionData* GetNextRegionData(AdventureRegion region) const { return FindRegion(region, 1); }
    const AdventureRegionData* GetPreviousRegionData(AdventureRegion region) const { return FindRegion(region, -1); }
    /// Both are of the launched stage, and count from 1.
    int GetRegionNumber() const { return static_cast<int>(GetLaunchedLevelRegion()) + 1; }
    int GetStageNumber() const;
    /// The first stage still to be won on Normal, or else the last of the campaign.
    const LevelAdventurePoint& GetFrontierStage() const;

    bool IsRegionUnlockStage(int id) const;
    static bool IsLastRegion(AdventureRegion region);
    bool IsPreviousRegionCompleted(AdventureRegion region) const;
    /// Over all difficulties; the bonus regions don't count.
    int GetProgressPercentage() const;
    bool IsAdventureCompleted() const { return GetProgressPercentage() >= 100; }
    /// The overall completion that a bonus region asks for; 0 for the others.
    static int GetRequiredPercentage(AdventureRegion region);

    bool IsCurrentTutorial() const { return IsLaunchedOnNormalUpTo(LastTutorialLevelId); }
    bool IsReturnMenuBlocked() const;
    bool IsPlayNextLevelBlocked() const;
    bool IsRestartLevelBlocked() const { return IsLaunchedOnNormalUpTo(SkillTutorialLevelId); }
    bool IsFirstLevelCompleted() const { return IsLevelCompleted(FirstLevelId); }
    bool IsTutorialsCompleted() const { return IsLevelCompleted(LastTutorialLevelId); }
    /// On Normal.
    bool IsLevelCompleted(int id) const;

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void LoadStars(Difficulty difficulty, std::string_view record);
    void SaveCompletedLevels(Difficulty difficulty) const;
    void UnlockNextStage(const LevelAdventurePoint& stage, Difficulty difficulty);

    bool IsLaunchedOnNormalUpTo(int id) const;
    const AdventureRegionData* FindRegion(AdventureRegion region, int offset) const;
    AdventureRegionData& Edit(AdventureRegion region);

    std::vector<AdventureRegionData> m_Regions;
};
