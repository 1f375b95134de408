#pragma once

#include "match/finish/MatchFinish.h"

/// The finish of a match that gives nothing itself: its run is paid for as a whole, once the backend has counted it.
class RunFinish : public MatchFinish {
protected:
    /// For the roll of the run's loot: grants it, runs `onGranted`, and shows the result with the run's experience.
    Callback<const Obtainables&> PayOut(MatchResult result, LevelData levelData, int experience,
                                        std::function<void()> onGranted = {}, bool withSound = true);

private:
    int GiveExperience(MatchResult) override { return 0; }
    void RollRewards(bool, Callback<const Obtainables&> onSuccess) override { onSuccess({}); }
};
