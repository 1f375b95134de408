#pragma once

#include "match/series/RunFinish.h"

/// Turns a won floor into the next, by way of a bonus after every third, and a lost one into the end of the climb.
class TowerFinish : public RunFinish {
    void OnFinish(MatchResult result, LevelData levelData) override;
    Routine ClimbOn();
    void EndRun(MatchResult result, LevelData levelData);
};
