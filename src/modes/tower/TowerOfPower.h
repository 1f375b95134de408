#pragma once

#include "engine/scene/Component.h"
#include "entities/stats/ObscuredStats.h"
#include "rewards/obtainables/Obtainable.h"

class CloudAnswer;
struct CombinedInfo;

/// What the backend made of a finished climb.
struct TowerRunFinishData {
    int Floor = 0;
    int ExperienceGained = 0;
};

/// The player's climb of the tower, which outlasts scenes and launches: its floor, its bonuses, and the record.
class TowerOfPower : public Component {
public:
    static constexpr const char* kSceneName = "Game_TowerofPower";
    static constexpr int FirstFloor = 1;
    static constexpr int FloorsToBonus = 3;
    static constexpr const char* FloorResp = "floor";

    /// The floor on which the next match is fought.
    int CurrentFloor = FirstFloor;
    int FloorRecord = 0;
    /// The sum of the bonuses picked in this run.
    ObscuredStats BonusStats;

    /// With the floor on which the run ended.
    Event<int> OnRunFinished;
    /// With the new current floor.
    Event<int> OnFloorReached;

    void IncrementCurrentFloor();
    void FinishTowerRun(Callback<const TowerRunFinishData&> onResult);
    void RollRewards(int floor, Callback<const Obtainables&> onSuccess) const;
    /// Adds to the kills not yet reported, and reports them.
    void AddKills(int kills);
    void SaveKills();
    void AddNewBonusStats(const ObscuredStats& stats);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    TowerRunFinishData EndRun(int floor);

    int m_UnsentKills = 0;
};
